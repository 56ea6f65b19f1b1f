#pragma once
// Writes indented XML text element by element under one root element:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <Root>
//     <A>x&lt;y</A>
//   </Root>
//
// Every line ends with the platform's line terminator. Children of the root are indented by
// one level of tabSize spaces. Element and attribute names are written as given.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace StageTools::Xml {

// Attributes in the order they are written.
using XmlAttributes = std::vector<std::pair<std::string, std::string>>;

// text with &, <, >, " and ' replaced by their entity references.
std::string EscapeXml(std::string_view text);

class XmlBuilder {
 public:
  XmlBuilder(const std::string& rootTag, int tabSize);
  virtual ~XmlBuilder() = default;

  // Header, body and footer. Elements still open are not closed by it.
  virtual std::string ToString() const;

  // Indent, the start tag with its attributes, a line end; the element stays open one level deeper.
  virtual void OpenTag(const std::string& tag, const XmlAttributes& parameters = {});
  virtual void CloseAllTags();
  // Closes the innermost open element; nothing when none is open.
  virtual void CloseTag();
  // An empty element: Tag(tag, "", parameters, false).
  virtual void Tag(const std::string& tag, const XmlAttributes& parameters = {});
  // One element on one line: self-closing when value is empty, otherwise holding value
  // escaped, or as it is inside a CDATA section with useCData.
  virtual void Tag(const std::string& tag, std::string_view value, const XmlAttributes& parameters = {},
                   bool useCData = false);
  // Indentation of the current depth, or spacesCount spaces.
  virtual void AppendSpaces();
  virtual void AppendSpaces(int spacesCount);

 protected:
  // Called by the constructor (so overrides of them are not used there).
  virtual void GenerateHeader(const std::string& rootTag);
  virtual void GenerateFooter(const std::string& rootTag);

  int tabSize;
  int depth = 1;
  std::vector<std::string> openTags;
  std::string header;
  std::string body;
  std::string footer;

 private:
  void AppendStartTag(const std::string& tag, const XmlAttributes& parameters);
};

}  // namespace StageTools::Xml
