/*
 * Checks how XML text becomes a tree of elements, and what is reported when it can't. The tests
 * feed literal text to XmlDocument::Parse, mostly through ParseOk, then read names, attributes and
 * text from the elements or look them up by path. Lookups that find nothing give a false element,
 * an empty list or nullopt, so calls can be chained without null checks.
 */
#include <gtest/gtest.h>

#include "platform/services/Xml.h"

using Engine::XmlDocument;
using Engine::XmlElement;
using Engine::XmlError;

namespace {

// A parse failure is recorded with the parser's description but doesn't stop the test: the caller
// goes on with an empty document, whose Root() is false.
XmlDocument ParseOk(std::string_view text) {
  XmlError error;
  std::optional<XmlDocument> document = XmlDocument::Parse(text, &error);
  EXPECT_TRUE(document.has_value()) << error.description;
  return document ? *document : XmlDocument();
}

std::vector<std::string> Names(const std::vector<XmlElement>& elements) {
  std::vector<std::string> names;
  for (const XmlElement& element : elements) names.push_back(element.Name());
  return names;
}

}  // namespace

TEST(Xml, ReadsElementsAttributesAndText) {
  const XmlDocument document = ParseOk(
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!-- comment -->\n"
      "<Root version=\"2\" empty=\"\" title=\"a &amp; b\">\n"
      "  <Item id=\"1\">Žluť &lt;ouč&gt; &#x10D;</Item>\n"
      "  <Other/>\n"
      "  <Item id=\"2\">one <b>two</b><![CDATA[ <three> ]]><!-- skipped --></Item>\n"
      "  <Space> </Space>\n"
      "</Root>\n");
  const XmlElement root = document.Root();
  ASSERT_TRUE(root);
  EXPECT_EQ(root.Name(), "Root");
  EXPECT_EQ(root.Attribute("version"), "2");
  EXPECT_EQ(root.Attribute("empty"), "");
  EXPECT_EQ(root.Attribute("missing"), std::nullopt);
  EXPECT_EQ(root.Attribute("Version"), std::nullopt);  // names are case-sensitive
  EXPECT_EQ(root.AttributeOr("missing", "x"), "x");
  EXPECT_EQ(root.AttributeOr("title", "x"), "a & b");
  ASSERT_EQ(root.Attributes().size(), 3u);
  EXPECT_EQ(root.Attributes()[2].name, "title");

  EXPECT_EQ(Names(root.Children()), (std::vector<std::string>{"Item", "Other", "Item", "Space"}));
  const std::vector<XmlElement> items = root.Children("Item");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].Attribute("id"), "2");
  EXPECT_EQ(items[0].InnerText(), "Žluť <ouč> č");
  // Text is joined in document order: "one ", then "two" from the nested b, then the CDATA content
  // with its spaces and literal brackets.
  EXPECT_EQ(items[1].InnerText(), "one two <three> ");
  EXPECT_EQ(root.Child("Space").InnerText(), " ");
  EXPECT_EQ(root.Child("Other").InnerText(), "");
  EXPECT_FALSE(root.Child("None"));
  // The line breaks and indentation between elements are absent, but the lone space inside Space
  // counts. Hence the two spaces at the end: one from the CDATA section, one from Space.
  EXPECT_EQ(root.InnerText(), "Žluť <ouč> čone two <three>  ");

  const XmlElement none;
  EXPECT_FALSE(none);
  EXPECT_EQ(none.Name(), "");
  EXPECT_TRUE(none.Children().empty());
  EXPECT_EQ(none.InnerText(), "");
}

TEST(Xml, SelectsChildPaths) {
  const XmlDocument document = ParseOk("<A><B n='1'><B n='deep'/></B><C/><B n='2'/></A>");
  EXPECT_EQ(document.Select("./A/B").size(), 2u);
  EXPECT_EQ(document.Select("A/B")[1].Attribute("n"), "2");
  // Each step of a path goes down one level, so this reaches the inner B and not its parent.
  EXPECT_EQ(document.Select("/A/B/B")[0].Attribute("n"), "deep");
  EXPECT_EQ(Names(document.Select("./A")), std::vector<std::string>{"A"});
  EXPECT_TRUE(document.Select("./X/B").empty());
  EXPECT_TRUE(document.Select("./A/").empty());
  EXPECT_TRUE(document.Select("").empty());
  EXPECT_TRUE(XmlDocument().Select("./A").empty());
  EXPECT_FALSE(XmlDocument().Root());
}

TEST(Xml, ElementsKeepTheirDocumentAlive) {
  XmlElement item;
  {
    const XmlDocument document = ParseOk("<R><I>kept</I></R>");
    item = document.Root().Child("I");
  }
  EXPECT_EQ(item.InnerText(), "kept");
}

TEST(Xml, ReportsWhereParsingFailed) {
  struct Case {
    std::string text;
    int line;
    int column;
  };
  // Lines and columns count from 1. In the second case 3, 3 is the name in the closing tag of a,
  // met while b is still open. In the fourth, column 6 is the unquoted 1, so the byte-order mark
  // takes up no column.
  const Case cases[] = {
      {"", 1, 1},
      {"<a>\n  <b>\n</a>", 3, 3},
      {"<a><b/></a>\n<c/>", 2, 1},  // a second root element
      {"\xEF\xBB\xBF<a x=1/>", 1, 6},
      {"<a>unclosed", 1, 11},
  };
  for (const Case& c : cases) {
    XmlError error;
    EXPECT_FALSE(XmlDocument::Parse(c.text, &error).has_value()) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text << ": " << error.description;
    EXPECT_EQ(error.column, c.column) << c.text << ": " << error.description;
    EXPECT_NE(error.description.find("at line " + std::to_string(c.line)), std::string::npos) << error.description;
  }
  XmlError error;
  XmlDocument::Parse("\xEF\xBB\xBF<a x=1/>", &error);
  // Three bytes of mark plus the five characters before the unquoted 1.
  EXPECT_EQ(error.offset, 8u);  // counted in the text as given, byte-order mark included
  EXPECT_FALSE(XmlDocument::Parse("<a>").has_value());  // the error is optional
}

TEST(Xml, DeepNestingDoesNotExhaustTheStack) {
  std::string text;
  // At this depth, code that recursed once per element while parsing or collecting text would risk
  // overflowing the call stack.
  for (int i = 0; i < 200000; ++i) text += "<a>";
  text += "x";
  for (int i = 0; i < 200000; ++i) text += "</a>";
  const XmlDocument document = ParseOk(text);
  EXPECT_EQ(document.Root().InnerText(), "x");
}
