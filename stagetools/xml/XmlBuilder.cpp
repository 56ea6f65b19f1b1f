/*
 * Builds XML text in three strings: the header and footer are fixed by the constructor, and the
 * body grows between them with each call. OpenTag and CloseTag keep openTags as a stack, with
 * depth one more than its size because the root counts as a level. ToString only joins the
 * strings, so CloseAllTags or matching CloseTag calls must come first for well-formed output.
 */
#include "stagetools/xml/XmlBuilder.h"

#include "stagetools/io/TextFile.h"

namespace StageTools::Xml {
namespace {

// CDATA text; "]]>" inside the value would end the section, so it is split across two.
std::string CData(std::string_view value) {
  std::string out = "<![CDATA[";
  for (std::size_t start = 0;;) {
    const std::size_t end = value.find("]]>", start);
    if (end == std::string_view::npos) {
      out.append(value.substr(start));
      break;
    }
    // Keeps the two brackets in this section and leaves '>' for the next: "a]]>b" is split into
    // "a]]" and ">b".
    out.append(value.substr(start, end + 2 - start));
    out += "]]><![CDATA[";
    start = end + 2;
  }
  return out + "]]>";
}

}  // namespace

std::string EscapeXml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

XmlBuilder::XmlBuilder(const std::string& rootTag, int tabSpaces) : tabSize(tabSpaces) {
  GenerateHeader(rootTag);
  GenerateFooter(rootTag);
}

std::string XmlBuilder::ToString() const { return header + body + footer; }

void XmlBuilder::GenerateHeader(const std::string& rootTag) {
  header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  header += IO::NewLine;
  header += "<" + rootTag + ">";
  header += IO::NewLine;
}

void XmlBuilder::GenerateFooter(const std::string& rootTag) {
  footer = "</" + rootTag + ">";
  footer += IO::NewLine;
}

// Leaves the start tag unfinished, so that OpenTag can end it as an open element and Tag can make
// it self-closing.
void XmlBuilder::AppendStartTag(const std::string& tag, const XmlAttributes& parameters) {
  AppendSpaces();
  body += "<" + tag;
  for (const auto& [name, value] : parameters) body += " " + name + "=\"" + EscapeXml(value) + "\"";
}

void XmlBuilder::OpenTag(const std::string& tag, const XmlAttributes& parameters) {
  AppendStartTag(tag, parameters);
  body += ">";
  body += IO::NewLine;
  openTags.push_back(tag);
  ++depth;
}

void XmlBuilder::CloseAllTags() {
  while (!openTags.empty()) CloseTag();
}

void XmlBuilder::CloseTag() {
  if (openTags.empty()) return;
  // Lowered before indenting, so the end tag lines up with its start tag: with tabSize 2, a child
  // of the root closes at 2 spaces, not 4.
  --depth;
  const std::string tag = std::move(openTags.back());
  openTags.pop_back();
  AppendSpaces();
  body += "</" + tag + ">";
  body += IO::NewLine;
}

void XmlBuilder::Tag(const std::string& tag, const XmlAttributes& parameters) { Tag(tag, "", parameters, false); }

void XmlBuilder::Tag(const std::string& tag, std::string_view value, const XmlAttributes& parameters, bool useCData) {
  AppendStartTag(tag, parameters);
  // useCData has no effect on an empty value.
  if (value.empty()) {
    body += "/>";
  } else {
    body += ">";
    body += useCData ? CData(value) : EscapeXml(value);
    body += "</" + tag + ">";
  }
  body += IO::NewLine;
}

void XmlBuilder::AppendSpaces() { AppendSpaces(depth * tabSize); }

void XmlBuilder::AppendSpaces(int spacesCount) {
  // A negative count must not reach the cast, where it would become a huge size.
  if (spacesCount > 0) body.append(static_cast<std::size_t>(spacesCount), ' ');
}

}  // namespace StageTools::Xml
