// XML reading on pugixml.
#include "platform/services/Xml.h"

#include <pugixml.hpp>

namespace Engine {
namespace {

// The UTF-8 byte order mark, which Parse() strips before parsing.
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// Elements carry their node as an untyped const pointer. pugixml takes a mutable one, hence the
// const_cast; the code here only reads through it.
pugi::xml_node ToNode(const void* handle) {
  return pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(handle)));
}

const pugi::xml_document& ToDocument(const std::shared_ptr<const void>& tree) {
  return *static_cast<const pugi::xml_document*>(tree.get());
}

bool IsElement(const pugi::xml_node& node) { return node.type() == pugi::node_element; }

bool IsText(const pugi::xml_node& node) {
  return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

XmlError MakeError(std::string_view text, std::size_t offset, std::string_view reason, std::size_t reportedShift) {
  if (offset > text.size()) offset = text.size();
  XmlError error;
  error.offset = offset + reportedShift;
  error.line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++error.line;
      lineStart = i + 1;
    }
  }
  error.column = static_cast<int>(offset - lineStart) + 1;
  error.description = std::string(reason) + " at line " + std::to_string(error.line) + ", column " +
                      std::to_string(error.column);
  return error;
}

}  // namespace

std::string XmlElement::Name() const { return node ? ToNode(node).name() : std::string(); }

// An attribute that is present but empty gives an empty string, not nullopt, so AttributeOr() uses
// its fallback only when the attribute is absent.
std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
  if (!node) return std::nullopt;
  for (pugi::xml_attribute attribute : ToNode(node).attributes()) {
    if (name == attribute.name()) return std::string(attribute.value());
  }
  return std::nullopt;
}

std::string XmlElement::AttributeOr(std::string_view name, std::string_view fallback) const {
  std::optional<std::string> value = Attribute(name);
  return value ? *value : std::string(fallback);
}

std::vector<XmlAttribute> XmlElement::Attributes() const {
  std::vector<XmlAttribute> result;
  if (!node) return result;
  for (pugi::xml_attribute attribute : ToNode(node).attributes()) {
    result.push_back({attribute.name(), attribute.value()});
  }
  return result;
}

std::vector<XmlElement> XmlElement::Children() const {
  std::vector<XmlElement> result;
  if (!node) return result;
  for (pugi::xml_node child : ToNode(node).children()) {
    // The node handle points into the parsed tree, so each child is given the document along with
    // it.
    if (IsElement(child)) result.push_back(XmlElement(document, child.internal_object()));
  }
  return result;
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
  std::vector<XmlElement> result;
  if (!node) return result;
  for (pugi::xml_node child : ToNode(node).children()) {
    if (IsElement(child) && name == child.name()) result.push_back(XmlElement(document, child.internal_object()));
  }
  return result;
}

XmlElement XmlElement::Child(std::string_view name) const {
  if (!node) return {};
  for (pugi::xml_node child : ToNode(node).children()) {
    if (IsElement(child) && name == child.name()) return XmlElement(document, child.internal_object());
  }
  return {};
}

// Joins text and CDATA at every depth in document order: <a>x<b>y</b>z</a> gives "xyz".
std::string XmlElement::InnerText() const {
  std::string text;
  if (!node) return text;
  // Depth-first walk without recursion, so deeply nested documents cannot exhaust the stack.
  const pugi::xml_node top = ToNode(node);
  pugi::xml_node current = top.first_child();
  while (current) {
    if (IsText(current)) text += current.value();
    // Goes down first; without children, the walk climbs until a node has a next sibling.
    if (current.first_child()) {
      current = current.first_child();
      continue;
    }
    while (current != top && !current.next_sibling()) current = current.parent();
    // The climb stops at the starting element, so text after its end tag is not collected.
    if (current == top) break;
    current = current.next_sibling();
  }
  return text;
}

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, XmlError* error) {
  std::size_t skipped = 0;
  if (text.substr(0, Utf8Bom.size()) == Utf8Bom) {
    text.remove_prefix(Utf8Bom.size());
    skipped = Utf8Bom.size();
  }
  auto parsed = std::make_shared<pugi::xml_document>();
  // Whitespace alone is kept when it is an element's whole content, as in <a> </a>; indentation
  // between child elements is dropped.
  const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
  // load_buffer() copies the bytes, so the caller's text need not outlive this call. The encoding
  // is fixed to UTF-8 instead of being detected.
  pugi::xml_parse_result result = parsed->load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
  if (!result) {
    if (error) *error = MakeError(text, static_cast<std::size_t>(result.offset), result.description(), skipped);
    return std::nullopt;
  }
  int roots = 0;
  for (pugi::xml_node child : parsed->children()) {
    if (!IsElement(child)) continue;
    if (++roots == 2) {
      // offset_debug() gives the element name's offset; the element starts one byte before it.
      const std::ptrdiff_t at = child.offset_debug() - 1;
      if (error) *error = MakeError(text, at < 0 ? 0 : static_cast<std::size_t>(at), "Multiple root elements", skipped);
      return std::nullopt;
    }
  }
  XmlDocument document;
  document.tree = std::move(parsed);
  return document;
}

XmlElement XmlDocument::Root() const {
  // A default-constructed document has no tree and yields an empty element, which Select() turns
  // into an empty result.
  if (!tree) return {};
  pugi::xml_node root = ToDocument(tree).document_element();
  return root ? XmlElement(tree, root.internal_object()) : XmlElement();
}

// Follows a path of element names from the root, whose own name is the first step. "/a/b/c" needs
// root a, then collects the c children of all its b children, in document order. A leading "./" or
// "/" makes no difference.
std::vector<XmlElement> XmlDocument::Select(std::string_view path) const {
  if (path.substr(0, 2) == "./") path.remove_prefix(2);
  else if (path.substr(0, 1) == "/") path.remove_prefix(1);
  std::vector<XmlElement> selected;
  XmlElement root = Root();
  std::size_t end = path.find('/');
  if (!root || path.empty() || root.Name() != path.substr(0, end)) return selected;
  selected.push_back(root);
  // One pass per further step. When end is npos, the step just handled was the last one.
  while (end != std::string_view::npos) {
    path.remove_prefix(end + 1);
    end = path.find('/');
    std::string_view name = path.substr(0, end);
    std::vector<XmlElement> next;
    for (const XmlElement& element : selected) {
      for (XmlElement& child : element.Children(name)) next.push_back(std::move(child));
    }
    // A step without matches leaves the list empty, and it stays empty through the remaining
    // steps.
    selected = std::move(next);
  }
  return selected;
}

}  // namespace Engine
