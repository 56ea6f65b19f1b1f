/*
 * Holds the default CSS that LitehtmlPageRenderer loads into its litehtml context, giving plain
 * HTML its blocks, headings, lists, tables and links before a page's own rules apply.
 */
#include "platform/backends/html/MasterStylesheet.h"

namespace Engine {

// litehtml takes the default look of tags from this text, so the display: none rule is what keeps
// scripts, styles and titles from being laid out as page text. Sizes in em build on each other: h1
// in the 16px body is 32px, and its 0.67em margins, taken from that size, are about 21px.
// Everything between the raw string's delimiters is handed to the CSS parser, so notes in there
// must be CSS comments. A const pointer at namespace scope has internal linkage by default, so the
// header has to declare it extern and be included here.
const char* const PageMasterStylesheet = R"css(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, main, article, aside, footer, header, nav, section,
figure, figcaption, details, summary { display: block; }
head, script, style, title, meta, link, template, noscript { display: none; }
html { background-color: #ffffff; color: #000000; }
body { margin: 8px; font-family: sans-serif; font-size: 16px; line-height: normal; }
p, ul, ol, dl, blockquote, pre, figure { margin-top: 1em; margin-bottom: 1em; }
figure { margin-left: 40px; margin-right: 40px; }
blockquote { margin-left: 40px; margin-right: 40px; }
h1 { font-size: 2em; margin-top: 0.67em; margin-bottom: 0.67em; font-weight: bold; }
h2 { font-size: 1.5em; margin-top: 0.83em; margin-bottom: 0.83em; font-weight: bold; }
h3 { font-size: 1.17em; margin-top: 1em; margin-bottom: 1em; font-weight: bold; }
h4 { margin-top: 1.33em; margin-bottom: 1.33em; font-weight: bold; }
h5 { font-size: 0.83em; margin-top: 1.67em; margin-bottom: 1.67em; font-weight: bold; }
h6 { font-size: 0.67em; margin-top: 2.33em; margin-bottom: 2.33em; font-weight: bold; }
ul, ol, menu, dir { padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; }
li { display: list-item; }
dd { margin-left: 40px; }
b, strong, th { font-weight: bold; }
i, em, var, cite, dfn, address { font-style: italic; }
pre, code, kbd, samp, tt { font-family: monospace; }
pre { white-space: pre; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: 0.83em; }
big { font-size: 1.17em; }
sub, sup { font-size: 0.83em; }
a[href] { color: #0000ee; text-decoration: underline; cursor: pointer; }
img { display: inline-block; }
br { display: block; }
hr { border: 1px inset #808080; margin-top: 0.5em; margin-bottom: 0.5em; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
caption { display: table-caption; text-align: center; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
th { text-align: center; }
col { display: table-column; }
colgroup { display: table-column-group; }
)css";

}  // namespace Engine
