#!/usr/bin/env bash
# The HTML content of the read-only data folder: every page parses with balanced tags, declares
# UTF-8, Czech and a title; every link, picture and stylesheet it names exists inside the data
# folder and nothing is fetched from outside; every local page the content mapping names is
# present; every SVG picture is well-formed XML.
# $1 is the application binary (not needed here), $2 the content folder.
set -u
content=${2:?usage: pages.sh PROUD_BINARY CONTENT_DIR}
command -v python3 >/dev/null || { echo "FAIL: python3 is needed to check the pages"; exit 1; }

python3 - "$content/data" "$content/resources" <<'EOF'
import html.entities
import os
import re
import sys
import xml.etree.ElementTree as ET
from html.parser import HTMLParser

data_root = os.path.realpath(sys.argv[1])
resources_root = os.path.realpath(sys.argv[2])
pages_root = os.path.join(data_root, "Content", "pages")
failures = []


def fail(path, message):
    failures.append(f"{os.path.relpath(path, data_root)}: {message}")


VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}
URL_ATTRS = {"href", "src", "xlink:href", "poster", "data"}
SCHEME = re.compile(r"^[a-zA-Z][a-zA-Z0-9+.-]*:")
CSS_URL = re.compile(r"""url\(\s*['"]?([^'")]+)['"]?\s*\)|@import\s+['"]([^'"]+)['"]""")


def check_reference(path, ref, ids=None):
    """A reference from file `path`: a fragment inside the file or a relative file in the data folder."""
    ref = ref.strip()
    if ref.startswith("#"):
        if ids is not None and ref[1:] not in ids:
            fail(path, f"fragment {ref} names no element")
        return
    if SCHEME.match(ref) or ref.startswith("//"):
        fail(path, f"reference leaves the data folder: {ref}")
        return
    target = re.split(r"[?#]", ref, maxsplit=1)[0]
    if not target:
        fail(path, f"empty reference: {ref!r}")
        return
    resolved = os.path.realpath(os.path.join(os.path.dirname(path), target))
    if os.path.commonpath([resolved, data_root]) != data_root:
        fail(path, f"reference points outside the data folder: {ref}")
    elif not os.path.isfile(resolved):
        fail(path, f"broken reference: {ref}")


def check_css_text(path, text):
    for match in CSS_URL.finditer(text):
        check_reference(path, match.group(1) or match.group(2))


class PageChecker(HTMLParser):
    def __init__(self, path):
        super().__init__(convert_charrefs=False)
        self.path = path
        self.stack = []
        self.first_tag = None
        self.lang = None
        self.charset = False
        self.title = None
        self.in_title = False
        self.refs = []
        self.errors = []

    def where(self):
        return f"line {self.getpos()[0]}"

    def attributes(self, tag, attrs):
        if self.first_tag is None:
            self.first_tag = tag
        values = dict(attrs)
        if tag == "html":
            self.lang = values.get("lang")
        if tag == "meta" and (values.get("charset") or "").lower() == "utf-8":
            if "head" not in self.stack:
                self.errors.append(f"{self.where()}: <meta charset> outside <head>")
            self.charset = True
        if tag == "img" and not values.get("alt"):
            self.errors.append(f"{self.where()}: <img> without alt text")
        for name, value in attrs:
            if name in URL_ATTRS and value is not None:
                self.refs.append(value)
            if name == "style" and value:
                check_css_text(self.path, value)

    def handle_starttag(self, tag, attrs):
        self.attributes(tag, attrs)
        if tag == "title":
            self.in_title = True
            self.title = ""
        if tag not in VOID:
            self.stack.append(tag)

    def handle_startendtag(self, tag, attrs):
        self.attributes(tag, attrs)

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        if not self.stack or self.stack[-1] != tag:
            open_tag = self.stack[-1] if self.stack else "nothing"
            self.errors.append(f"{self.where()}: </{tag}> closes <{open_tag}>")
            if tag in self.stack:
                while self.stack.pop() != tag:
                    pass
            return
        self.stack.pop()
        if tag == "title":
            self.in_title = False

    def handle_data(self, data):
        if self.in_title:
            self.title += data
        if self.stack and self.stack[-1] == "style":
            check_css_text(self.path, data)

    def handle_entityref(self, name):
        if name + ";" not in html.entities.html5:
            self.errors.append(f"{self.where()}: unknown entity &{name};")
        elif self.in_title:
            self.title += html.entities.html5[name + ";"]

    def handle_charref(self, name):
        if self.in_title:
            self.title += "#"


def check_page(path):
    raw = open(path, "rb").read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        fail(path, f"not UTF-8 ({error})")
        return
    if not re.match(r"\s*<!doctype html>", text, re.IGNORECASE):
        fail(path, "does not start with <!DOCTYPE html>")
    checker = PageChecker(path)
    checker.feed(text)
    checker.close()
    for error in checker.errors:
        fail(path, error)
    if checker.stack:
        fail(path, "unclosed elements at the end: " + ", ".join(f"<{t}>" for t in checker.stack))
    if checker.first_tag != "html":
        fail(path, "the first element is not <html>")
    if checker.lang != "cs":
        fail(path, f'<html lang="cs"> missing (lang is {checker.lang!r})')
    if not checker.charset:
        fail(path, '<meta charset="utf-8"> missing')
    elif raw.lower().find(b"charset") > 1024:
        fail(path, "<meta charset> is not within the first 1024 bytes")
    if not (checker.title or "").strip():
        fail(path, "no <title> or an empty one")
    for ref in checker.refs:
        check_reference(path, ref)


def check_stylesheet(path):
    text = open(path, encoding="utf-8").read()
    depth = 0
    for char in re.sub(r"/\*.*?\*/", "", text, flags=re.DOTALL):
        depth += (char == "{") - (char == "}")
        if depth < 0:
            break
    if depth != 0:
        fail(path, "unbalanced braces")
    check_css_text(path, text)


SVG = "{http://www.w3.org/2000/svg}"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"


def check_svg(path):
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        fail(path, f"not well-formed XML ({error})")
        return
    if root.tag != SVG + "svg":
        fail(path, "the root element is not <svg> in the SVG namespace")
    if "viewBox" not in root.attrib:
        fail(path, "no viewBox, the picture cannot scale")
    ids = {element.get("id") for element in root.iter() if element.get("id")}
    for element in root.iter():
        for name in ("href", XLINK_HREF):
            if element.get(name) is not None:
                check_reference(path, element.get(name), ids)
        if element.tag == SVG + "style" and element.text:
            check_css_text(path, element.text)


if not os.path.isdir(pages_root):
    print(f"FAIL: no pages folder at {pages_root}")
    sys.exit(1)

# The pages the menus open are the local Url entries of the content mapping (the variants a
# platform opens instead are checked by the content-integrity suite, with the application's own
# substitution).
mapping_file = os.path.join(resources_root, "Content", "ContentMapping.xml")
try:
    mapping = ET.parse(mapping_file).getroot()
except (OSError, ET.ParseError) as error:
    mapping = None
    failures.append(f"{mapping_file}: cannot be read ({error})")
opened = 0
for entry in mapping.iter("ContentMapping") if mapping is not None else []:
    url = entry.get("Url")
    if not url or SCHEME.match(url) or entry.get("ConfigFile") or entry.get("ContentClass"):
        continue
    opened += 1
    if not os.path.isfile(os.path.join(data_root, "Content", url)):
        failures.append(f"Content/{url}: missing (menu {entry.get('Id')}, button {entry.get('ButtonType')} opens it)")
if mapping is not None and opened == 0:
    failures.append(f"{mapping_file}: names no local page")

counts = {"html": 0, "svg": 0, "css": 0}
for folder, _, files in os.walk(pages_root):
    for name in sorted(files):
        path = os.path.join(folder, name)
        extension = name.rsplit(".", 1)[-1].lower()
        if extension == "html":
            check_page(path)
        elif extension == "svg":
            check_svg(path)
        elif extension == "css":
            check_stylesheet(path)
        else:
            continue
        counts[extension] += 1

if not any(name == "fotogalerie.html" for _, _, files in os.walk(pages_root) for name in files):
    failures.append("Content/pages: no fotogalerie.html (the photo gallery)")

for failure in failures:
    print("FAIL: " + failure)
if failures:
    sys.exit(1)
print(f"pages e2e passed: {counts['html']} pages, {counts['svg']} pictures, {counts['css']} stylesheets")
EOF
