#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
"""Writes the pseudo-language from the catalogue's template: every letter
accented, each line a third longer and bracketed, numbers, signs and format
directives as they are. A word the game shows without the catalogue stays
plain ASCII, and a control too tight for a longer language shows it.

Usage: pseudo.py TEMPLATE OUT_PO
"""

import math
import re
import sys

LETTERS = dict(zip("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
                   "áƀçďéƒĝĥíĵķĺɱñöþǫŕšţüṽŵẋýžÁƁÇĎÉƑĜĤÍĴĶĹṀÑÖÞǪŔŠŢÜṼŴẊÝŽ"))
DIRECTIVE = re.compile(r"%(?:\d+\$)?[-+ #0]*\d*(?:\.\d+)?[diouxXsc%]")
CODE = "qps"


def pseudo_line(line):
    body = line.rstrip(" ")
    if not re.search(r"[A-Za-z]", body):
        return line  # the keypad's picture, the rule, a blank line
    out, at = [], 0
    for m in DIRECTIVE.finditer(body):
        out.append("".join(LETTERS.get(c, c) for c in body[at:m.start()]))
        out.append(m.group(0))
        at = m.end()
    out.append("".join(LETTERS.get(c, c) for c in body[at:]))
    lead = len(body) - len(body.lstrip(" "))
    text = "".join(out)
    return " " * lead + "[" + text[lead:] + "~" * math.ceil(len(body.strip()) / 3) + "]" + line[len(body):]


def pseudo(text):
    return "\n".join(pseudo_line(line) for line in text.split("\n"))


def quote(text):
    text = text.replace("\\", "\\\\").replace('"', '\\"')
    parts = text.split("\n")
    if len(parts) == 1:
        return f'"{text}"'
    lines = [p + "\\n" for p in parts[:-1]] + ([parts[-1]] if parts[-1] else [])
    return '""\n' + "\n".join(f'"{line}"' for line in lines)


def main():
    template, out = sys.argv[1:3]
    sys.path.insert(0, __file__.rsplit("/", 1)[0])
    from pogen import read_po
    lines = ['msgid ""', 'msgstr ""', f'"Language: {CODE}\\n"', '"Content-Type: text/plain; charset=UTF-8\\n"',
             '"Plural-Forms: nplurals=2; plural=(n != 1);\\n"', ""]
    for entry in read_po(template):
        if not entry["id"]:
            continue
        if entry.get("sources"):
            lines.append("#: " + " ".join(entry["sources"]))  # where it is shown, as the template says
        lines.append(f"msgid {quote(entry['id'])}")
        if "plural" in entry:
            lines.append(f"msgid_plural {quote(entry['plural'])}")
            lines.append(f"msgstr[0] {quote(pseudo(entry['id']))}")
            lines.append(f"msgstr[1] {quote(pseudo(entry['plural']))}")
        else:
            lines.append(f"msgstr {quote(pseudo(entry['id']))}")
        lines.append("")
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
