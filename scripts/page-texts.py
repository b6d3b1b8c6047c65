#!/usr/bin/env python3
"""The browser page's texts and the game's catalogues.

web/index.html writes its texts in English, one a line, in `var english =
{ name: 'text', ... };`, and leaves @PAGE_LANGUAGES@ and @PAGE_TEXTS@ for the
build.

    page-texts.py --pot          the texts as template entries, for
                                 scripts/update-pot.sh
    page-texts.py PAGE OUT       PAGE with the shipped languages' codes
                                 (platform/language.h) and each language's
                                 texts from po/<code>.po put in, into OUT

A text a catalogue leaves untranslated stays English.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from po_entries import entries  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LINE = re.compile(r"^\s*(\w+): '((?:[^'\\]|\\.)*)',?$")


def page_texts(page):
    """[(name, English)] of the page's english object."""
    block = re.search(r"var english = \{\n(.*?)\n\s*\};", page, re.S)
    if not block:
        sys.exit("page-texts.py: the page has no `var english = {...};`")
    texts = []
    for line in block.group(1).split("\n"):
        m = LINE.match(line)
        if not m:
            sys.exit("page-texts.py: not one text a line: %s" % line.strip())
        texts.append((m.group(1), re.sub(r"\\(.)", r"\1", m.group(2))))
    return texts


def languages():
    with open(os.path.join(ROOT, "platform", "language.h"), encoding="utf-8") as f:
        return re.findall(r'^ *X\(\w+, "([a-z]+)", ', f.read(), re.M)


def translations(code):
    """msgid -> msgstr of po/<code>.po's entries without a context or plural."""
    path = os.path.join(ROOT, "po", code + ".po")
    if not os.path.exists(path):
        return {}
    return {e["id"]: e["strs"][0] for e in entries(path) if e["ctx"] is None and e["plural"] is None}


def po_quote(s):
    return '"%s"' % s.replace("\\", "\\\\").replace('"', '\\"')


def main(argv):
    page_path = os.path.join(ROOT, "web", "index.html")
    if argv == ["--pot"]:
        print('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"')
        with open(page_path, encoding="utf-8") as f:
            for name, english in page_texts(f.read()):
                print("\n#: web/index.html\nmsgid %s\nmsgstr \"\"" % po_quote(english))
        return 0
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[0], encoding="utf-8") as f:
        page = f.read()
    texts = page_texts(page)
    codes = languages()
    by_language = {}
    for code in codes:
        if code == "en":
            continue
        catalogue = translations(code)
        by_language[code] = {name: catalogue.get(english) or english for name, english in texts}
    page = page.replace("@PAGE_LANGUAGES@", json.dumps(codes))
    page = page.replace("@PAGE_TEXTS@", json.dumps(by_language, ensure_ascii=False, indent=2, sort_keys=True))
    with open(argv[1], "w", encoding="utf-8") as f:
        f.write(page)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
