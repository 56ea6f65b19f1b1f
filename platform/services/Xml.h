#pragma once
// Reading XML documents: parse a text once, then walk its elements, read attributes and the
// text below an element. Only reading is offered; writers build their text themselves.
//
// A document and every element taken from it share the parsed tree: an element stays valid
// as long as any copy of its document or of an element of that document exists. Documents
// are cheap to copy (the tree is shared, never duplicated) and are never changed after
// parsing.
//
// Text in and out is UTF-8; character and the predefined entity references are decoded,
// CDATA sections are text, comments and processing instructions are skipped. Text that is
// only white space between elements is dropped; an element whose whole content is white
// space keeps it. Definitions in a document type declaration are not applied.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// Why a text could not be parsed, and where.
struct XmlError {
  std::string description;  // the reason with its place, e.g. "Start-end tags mismatch at line 3, column 7"
  std::size_t offset = 0;   // byte offset of the fault in the parsed text
  int line = 0;             // 1-based
  int column = 0;           // 1-based, counted in bytes
};

struct XmlAttribute {
  std::string name;
  std::string value;
};

class XmlElement {
 public:
  XmlElement() = default;  // none

  explicit operator bool() const { return node != nullptr; }

  std::string Name() const;

  // The attribute's value; none when the element has no attribute of that exact name.
  std::optional<std::string> Attribute(std::string_view name) const;
  // The attribute's value, or fallback when it is absent.
  std::string AttributeOr(std::string_view name, std::string_view fallback) const;
  // Every attribute in document order.
  std::vector<XmlAttribute> Attributes() const;

  // Direct child elements in document order (all of them, or those with that exact name).
  std::vector<XmlElement> Children() const;
  std::vector<XmlElement> Children(std::string_view name) const;
  // The first direct child element of that name, or none.
  XmlElement Child(std::string_view name) const;

  // All text content below the element (text and CDATA of every descendant) in document order.
  std::string InnerText() const;

 private:
  friend class XmlDocument;
  XmlElement(std::shared_ptr<const void> tree, const void* handle) : document(std::move(tree)), node(handle) {}

  std::shared_ptr<const void> document;  // keeps the parsed tree alive
  const void* node = nullptr;            // the parser's node
};

class XmlDocument {
 public:
  XmlDocument() = default;  // empty: no root element

  // Parses UTF-8 text; a leading byte-order mark is skipped. A document needs exactly one
  // root element. On failure returns none and, when error is given, fills it.
  static std::optional<XmlDocument> Parse(std::string_view text, XmlError* error = nullptr);

  // The root element (none for an empty document).
  XmlElement Root() const;

  // Elements on a path of element names such as "./DataTable/DataRow" (the leading "./" or
  // "/" is optional): the first name must be the root element's, every further name selects
  // the direct children of that name of the elements selected so far. Document order.
  std::vector<XmlElement> Select(std::string_view path) const;

 private:
  std::shared_ptr<const void> tree;
};

}  // namespace Engine
