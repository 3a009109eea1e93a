#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
"""Turns the catalogue's .po files into the table the game is built with.

Usage: pogen.py [--cpp FILE] [--page DIR] PO_FILE...

The C++ table (--cpp, core/catalogue.h) carries every translated text of each
language that the game shows at run time (--cpp-sources: the core's and the
window layout's by default; the menu entry's are merged elsewhere) and its
plural rule, taken from the file's Plural-Forms header and
compiled as it stands. A fuzzy or untranslated entry is left out: the game
shows the English there. --page writes, for each language, DIR/LANG.json:
the texts that the page puts in itself: the layout's, its script's and its
generator's (the core's words come with the WebAssembly).
"""

import argparse
import json
import os
import re
import sys


class PoError(Exception):
    pass


def unquote(text, where):
    if not (len(text) >= 2 and text[0] == '"' and text[-1] == '"'):
        raise PoError(f"{where}: not a quoted string: {text}")
    out, body, i = [], text[1:-1], 0
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "r": "\r"}
    while i < len(body):
        c = body[i]
        if c == "\\":
            if i + 1 >= len(body) or body[i + 1] not in escapes:
                raise PoError(f"{where}: unknown escape in {text}")
            out.append(escapes[body[i + 1]])
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def read_po(path):
    """The entries of a .po file: dicts with id, plural, strs, fuzzy and context."""
    entries, entry, key = [], None, None

    def start():
        # A comment, msgctxt or msgid after a msgstr begins the next entry.
        nonlocal entry, key
        if entry is None or entry["strs"]:
            if entry is not None:
                entries.append(entry)
            entry, key = {"strs": {}, "fuzzy": False}, None

    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            where = f"{path}:{number}"
            line = line.rstrip("\n")
            if not line.strip():
                continue
            if line.startswith("#"):
                start()
                if line.startswith("#,") and "fuzzy" in re.split(r"[,\s]+", line[2:]):
                    entry["fuzzy"] = True
                if line.startswith("#:"):
                    entry.setdefault("sources", []).extend(ref.rsplit(":", 1)[0] for ref in line[2:].split())
                continue
            m = re.match(r'^(msgctxt|msgid_plural|msgid|msgstr(?:\[(\d+)\])?)\s+(".*")$', line)
            if m:
                word, value = m.group(1), unquote(m.group(3), where)
                if word in ("msgctxt", "msgid"):
                    if word == "msgctxt" or "context" not in (entry or {}) or "id" in entry:
                        start()
                if word.startswith("msgstr"):
                    key = ("str", int(m.group(2) or 0))
                    entry["strs"][key[1]] = value
                else:
                    key = {"msgctxt": "context", "msgid": "id", "msgid_plural": "plural"}[word]
                    entry[key] = value
                continue
            if line.startswith('"') and key is not None:
                value = unquote(line, where)
                if isinstance(key, tuple):
                    entry["strs"][key[1]] += value
                else:
                    entry[key] += value
                continue
            raise PoError(f"{where}: cannot read: {line}")
    if entry is not None and "id" in entry:
        entries.append(entry)
    return [e for e in entries if "id" in e]


def header_field(header, name):
    for line in header.split("\n"):
        if line.startswith(name + ":"):
            return line[len(name) + 1:].strip()
    return None


def plural_rule(header, path):
    """The header's Plural-Forms as a count and a C++ expression of n."""
    forms = header_field(header, "Plural-Forms")
    if forms is None:
        raise PoError(f"{path}: no Plural-Forms in the header")
    m = re.fullmatch(r"nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*(.+?)\s*;?", forms)
    if not m:
        raise PoError(f"{path}: cannot read Plural-Forms: {forms}")
    expression = m.group(2)
    # C's own syntax, and nothing else, so that it compiles as it stands.
    if not re.fullmatch(r"[n0-9\s()?:%<>=!&|+\-*/]+", expression):
        raise PoError(f"{path}: Plural-Forms has more than a formula of n: {expression}")
    return int(m.group(1)), expression


def cpp_string(text):
    out = []
    for byte in text.encode("utf-8"):
        c = chr(byte)
        if c == "\\":
            out.append("\\\\")
        elif c == '"':
            out.append('\\"')
        elif c == "\n":
            out.append("\\n")
        elif 32 <= byte < 127:
            out.append(c)
        else:
            out.append(f'\\{byte:03o}')
    return '"' + "".join(out) + '"sv'


def language_of(path, header):
    language = header_field(header, "Language")
    if not language:
        raise PoError(f"{path}: no Language in the header")
    if language != os.path.basename(path)[:-3]:
        raise PoError(f"{path}: the header's language is {language}, not the file's name")
    return language


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cpp", help="the C++ table to write")
    parser.add_argument("--cpp-sources", nargs="+", default=["core/", "ui/"],
                        help="whose words the table carries: the game's run-time ones, not the menu entry's")
    parser.add_argument("po", nargs="+")
    parser.add_argument("--page", help="the folder for the page's words, one LANG.json a language")
    parser.add_argument("--page-sources", nargs="+", default=["ui/", "web/", "tools/uigen.py"],
                        help="where the page's own words come from (the rest are the core's, compiled in)")
    args = parser.parse_args()

    languages = []
    for path in args.po:
        entries = read_po(path)
        headers = [e for e in entries if e["id"] == "" and "context" not in e]
        if not headers:
            raise PoError(f"{path}: no header")
        header = headers[0]["strs"].get(0, "")
        code = language_of(path, header)
        count, expression = plural_rule(header, path)
        kept = []
        for e in entries:
            if e["id"] == "" or e["fuzzy"] or "context" in e:
                continue
            strs = [e["strs"].get(n, "") for n in range(len(e["strs"]))]
            if not strs or any(s == "" for s in strs):
                continue  # untranslated: the English shows
            if "plural" in e and len(strs) != count:
                raise PoError(f"{path}: {e['id']!r} has {len(strs)} forms, the header says {count}")
            kept.append((e["id"], e.get("plural", ""), strs, e.get("sources", [])))
        kept.sort(key=lambda k: (k[0].encode("utf-8"), k[1].encode("utf-8")))
        languages.append((code, expression, kept))

    if args.page:
        os.makedirs(args.page, exist_ok=True)
        for code, _, kept in languages:
            words = {english: strs[0] for english, plural, strs, sources in kept
                     if not plural and any(source.startswith(tuple(args.page_sources)) for source in sources)}
            with open(os.path.join(args.page, f"{code}.json"), "w", encoding="utf-8") as f:
                json.dump(words, f, ensure_ascii=False, sort_keys=True, separators=(",", ":"))
                f.write("\n")

    if not args.cpp:
        return
    languages = [(code, expression, [k for k in kept if any(s.startswith(tuple(args.cpp_sources)) for s in k[3])])
                 for code, expression, kept in languages]
    out = ["// Made by tools/pogen.py from po/: edit the catalogue, not this file.",
           '#include "catalogue.h"', "", "#include <iterator>", "", "using namespace std::string_view_literals;", "",
           "namespace dorvane::catalogue {", "", "namespace {", ""]
    for n, (code, expression, kept) in enumerate(languages):
        out.append(f"// {code}")
        out.append(f"int plural{n}(unsigned long n) {{ return int({expression}); }}")
        for m, (_, _, strs, _) in enumerate(kept):
            out.append(f"const std::string_view forms{n}_{m}[] = {{{', '.join(cpp_string(s) for s in strs)}}};")
        out.append(f"const Entry entries{n}[] = {{")
        for m, (english, plural, strs, _) in enumerate(kept):
            out.append(f"    {{{cpp_string(english)}, {cpp_string(plural)}, forms{n}_{m}, {len(strs)}}},")
        if not kept:
            out.append('    {""sv, ""sv, nullptr, 0},')
        out.append("};")
        out.append("")
    out.append("} // namespace")
    out.append("")
    out.append("const Language languages[] = {")
    for n, (code, _, kept) in enumerate(languages):
        out.append(f"    {{{cpp_string(code)}, plural{n}, entries{n}, {len(kept)}}},")
    out.append("};")
    out.append("const std::size_t languageCount = std::size(languages);")
    out.append("")
    out.append("} // namespace dorvane::catalogue")
    os.makedirs(os.path.dirname(os.path.abspath(args.cpp)), exist_ok=True)
    with open(args.cpp, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")

if __name__ == "__main__":
    try:
        main()
    except PoError as error:
        print(f"pogen.py: {error}", file=sys.stderr)
        sys.exit(1)
