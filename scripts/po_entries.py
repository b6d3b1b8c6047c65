"""The entries of a gettext catalogue (a .po or .pot file), for the checks
and the page's texts: each a dict of its context ("ctx", or None), "id",
"plural" (or None) and "strs", its translations (one, or one per plural
form). The header (the entry of msgid "") is left out.
"""
import re

FIELD = re.compile(r'^(msgctxt|msgid|msgid_plural|msgstr(?:\[\d+\])?) "(.*)"$')


def unquote(text):
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def entries(path):
    out, entry, field = [], None, None
    for line in open(path, encoding="utf-8"):
        line = line.strip()
        if line.startswith("#~"):
            continue
        m = FIELD.match(line)
        if m:
            key, text = m.group(1), unquote(m.group(2))
            if key in ("msgctxt", "msgid") and entry is not None and entry["strs"]:
                out.append(entry)
                entry = None
            if entry is None:
                entry = {"ctx": None, "id": "", "plural": None, "strs": []}
            if key == "msgctxt":
                entry["ctx"], field = text, "ctx"
            elif key == "msgid":
                entry["id"], field = text, "id"
            elif key == "msgid_plural":
                entry["plural"], field = text, "plural"
            else:
                entry["strs"].append(text)
                field = "strs"
        elif line.startswith('"') and entry is not None:
            text = unquote(line[1:-1])
            if field == "strs":
                entry["strs"][-1] += text
            else:
                entry[field] += text
    if entry is not None:
        out.append(entry)
    return [e for e in out if e["id"]]
