/*
 * Checks the exact text the builder writes: declaration, indentation, escaping and closing tags.
 * Tags opened by the caller nest until closed, whereas the root's end tag is there without any
 * call for it.
 */
#include <gtest/gtest.h>

#include "stagetools/xml/XmlBuilder.h"

using StageTools::Xml::EscapeXml;
using StageTools::Xml::XmlBuilder;

TEST(XmlBuilder, WritesOneEscapedElement) {
  XmlBuilder builder("Root", 2);
  builder.Tag("A", "x<y");
  EXPECT_EQ(builder.ToString(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Root>\n"
            "  <A>x&lt;y</A>\n"
            "</Root>\n");
}

TEST(XmlBuilder, IndentsNestedElementsAndClosesThem) {
  XmlBuilder builder("Root", 4);
  builder.OpenTag("Row", {{"id", "7"}, {"note", "a\"b<c&'"}});
  builder.Tag("Empty");
  builder.Tag("Attr", {{"k", "v"}});
  builder.OpenTag("Inner");
  builder.Tag("Text", "a&b\"c'd>e");
  // CDATA cannot contain ]]>, so the section is closed after ]] and a new one opened for the >.
  builder.Tag("Raw", "x<y]]>z", {}, true);
  builder.AppendSpaces(3);
  // Closes Inner, then Row, each at its own indent; the spaces just appended stay in front of the
  // first end tag.
  builder.CloseAllTags();
  builder.CloseTag();  // nothing open any more
  EXPECT_EQ(builder.ToString(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Root>\n"
            "    <Row id=\"7\" note=\"a&quot;b&lt;c&amp;&apos;\">\n"
            "        <Empty/>\n"
            "        <Attr k=\"v\"/>\n"
            "        <Inner>\n"
            "            <Text>a&amp;b&quot;c&apos;d&gt;e</Text>\n"
            "            <Raw><![CDATA[x<y]]]]><![CDATA[>z]]></Raw>\n"
            "   "  // AppendSpaces(3)
            "        </Inner>\n"
            "    </Row>\n"
            "</Root>\n");
}

TEST(XmlBuilder, LeavesOpenElementsOpenInToString) {
  XmlBuilder builder("R", 1);
  builder.OpenTag("A");
  // With no count it adds two spaces here, the indent a child of A would have.
  builder.AppendSpaces();
  EXPECT_EQ(builder.ToString(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<R>\n"
            " <A>\n"
            "  "
            "</R>\n");
  EXPECT_EQ(EscapeXml("plain žluť"), "plain žluť");
}
