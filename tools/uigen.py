#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
"""Writes the web page's HTML and stylesheet from the window's Designer layout.

Usage: uigen.py UI_FILE OUT_DIR --link NAME TEXT ADDRESS --faces FACES_JSON
                [--look CSS_FILE] [--shown DIR] [--description TEXT] [--languages "de fr ..."]
       uigen.py UI_FILE --controls CONTROLS_JSON --faces FACES_JSON

Every widget class and property of the layout must be known here: anything
else stops the build, so the page never silently drops a part of the window.
The named clickable label becomes a link with the given text and address.
Besides the window's controls the page has a level-one heading and a polite
status line for screen readers (both unseen), and the window's error box.
The page has one stylesheet, dorvane.css (the build puts it inside the page):
the controls' look (--look), then where each control stands, and how the same
controls fall into one column where the window is wider than the screen. The
page lists its own faces (--faces) for its script, which fetches them.
The page is written exactly as a browser writes a parsed document back out.
--shown writes, for each weight of the bundled face, the characters the page
shows in it (shown-normal.txt, shown-bold.txt), for the face's cutting-down.
The page is written in English, the layout's own; --languages lists the
others its script may put in (from lang/LANGUAGE.json).
--controls writes the layout as this reading of it places and dresses each
control (its place on the form, the window's column laid out; its text, font,
colour, accessible texts) and the tab order, as JSON: the one reading of the
layout that the window's and the page's tests compare against.
"""

import argparse
import json
import re
import sys
import xml.etree.ElementTree as ET

# The face stand-ins, read from the faces file (--faces): the classic face's
# name and the page's families for it, the bundled one first.
FACES = {"classic": None, "families": []}

# In the one column: no text smaller than this, so that a phone's browser does
# not zoom into the text box when it takes the focus; no key or button smaller
# than a finger's target; the keypad's keys this size, this far apart.
COLUMN_TEXT_PX = 16
COLUMN_KEY_PX = 48
COLUMN_TARGET_PX = 44
COLUMN_GAP_PX = 12
# The lines of a text laid out across the column (the credit line), padded to a target's height.
COLUMN_LINE_HEIGHT = 1.25

# What each widget class becomes on the page.
CLASSES = {
    "QWidget": "div",
    "QScrollArea": "div",
    "QLabel": "div",
    "QPlainTextEdit": "textarea",
    "MemoEdit": "textarea",
    "QPushButton": "button",
    "ClickLabel": "a",
}

# The keypad's keys, by their names: key1 to key9 in reading order.
KEY_NAME = re.compile(r"key[1-9]")

# Properties of which the page knows one value, and the style that value means.
ONE_VALUE = {
    "alignment": ("Qt::AlignCenter", ["text-align: center"]),
    "lineWrapMode": ("QPlainTextEdit::WidgetWidth", ["white-space: pre-wrap"]),
}

# A text box's scroll bars: none shows, yet the text scrolls by wheel, touch,
# keys and the caret, as the window's does.
TEXT_BOXES = ("QPlainTextEdit", "MemoEdit")
SCROLL_BARS = {
    "verticalScrollBarPolicy": ("Qt::ScrollBarAlwaysOff", ["overflow-y: auto", "scrollbar-width: none"]),
    "horizontalScrollBarPolicy": ("Qt::ScrollBarAlwaysOff", ["overflow-x: auto", "scrollbar-width: none"]),
}


class LayoutError(Exception):
    pass


def N_(text):
    """A word of the page's own, for the catalogue: the page's script shows it in the player's language."""
    return text


def fail(widget, message):
    raise LayoutError(f"{widget}: {message}")


def text_of(prop, widget):
    value = prop.find("string")
    if value is None:
        fail(widget, f"property {prop.get('name')} is not a string")
    return value.text or ""


def number_of(prop, widget):
    value = prop.find("number")
    if value is None:
        fail(widget, f"property {prop.get('name')} is not a number")
    return int(value.text)


def bool_of(prop, widget):
    value = prop.find("bool")
    if value is None:
        fail(widget, f"property {prop.get('name')} is not a bool")
    return value.text == "true"


def enum_of(prop, widget):
    value = prop.find("enum")
    if value is None:
        value = prop.find("set")
    if value is None:
        fail(widget, f"property {prop.get('name')} is not an enum")
    return value.text


def rect_of(prop):
    rect = prop.find("rect")
    return tuple(int(rect.find(k).text) for k in ("x", "y", "width", "height"))


def size_of(prop):
    size = prop.find("size")
    return int(size.find("width").text), int(size.find("height").text)


def colour_of(prop, widget):
    """The WindowText colour, the same in every state, or an error."""
    colours = set()
    for group in prop.find("palette"):
        for role in group:
            if role.get("role") != "WindowText":
                fail(widget, f"palette role {role.get('role')} is not shown on the page")
            c = role.find("brush/color")
            colours.add(tuple(int(c.find(k).text) for k in ("red", "green", "blue")))
    if len(colours) != 1:
        fail(widget, "the text colour must be the same when active, inactive and disabled")
    return "#%02x%02x%02x" % colours.pop()


class Font:
    def __init__(self, family="sans-serif", pixels=13, bold=False, italic=False, underline=False):
        self.family, self.pixels, self.bold, self.italic, self.underline = family, pixels, bold, italic, underline

    def child(self, prop, widget):
        font = Font(self.family, self.pixels, self.bold, self.italic, self.underline)
        for part in prop.find("font"):
            if part.tag == "family":
                font.family = part.text
            elif part.tag == "bold":
                font.bold = part.text == "true"
            elif part.tag == "italic":
                font.italic = part.text == "true"
            elif part.tag == "underline":
                font.underline = part.text == "true"
            else:
                fail(widget, f"font setting {part.tag} is not known to the page")
        return font

    def css(self):
        if self.family == FACES["classic"]:
            families = FACES["families"]
        else:
            families = [self.family, "sans-serif"]
        families = [f if f in ("sans-serif", "serif") else f'"{f}"' for f in families]
        return [
            f"font-family: {', '.join(families)}",
            f"font-size: {self.pixels}px",
            f"font-weight: {'bold' if self.bold else 'normal'}",
            f"font-style: {'italic' if self.italic else 'normal'}",
            f"text-decoration: {'underline' if self.underline else 'none'}",
        ]


class Control:
    def __init__(self, name, cls):
        self.name, self.cls = name, cls
        self.geometry = None
        self.font = None
        self.colour = None
        self.text = None
        self.enabled = True
        self.focusable = True
        self.aria = {}
        self.css = []
        self.fixed_height = None
        self.children = []


# Properties the page takes over, by name: each reads the value into the control.
def apply_property(control, prop, parent_font):
    name, w = prop.get("name"), control.name
    if name == "geometry":
        control.geometry = rect_of(prop)
    elif name == "font":
        control.font = parent_font.child(prop, w)
    elif name == "fontPixelSize":
        control.font = control.font or Font(parent_font.family, parent_font.pixels, parent_font.bold,
                                            parent_font.italic, parent_font.underline)
        control.font.pixels = number_of(prop, w)
    elif name == "palette":
        control.colour = colour_of(prop, w)
    elif name in ("text", "plainText"):
        control.text = text_of(prop, w)
        control.plain_text = name == "plainText"
    elif name == "windowTitle":
        control.title = text_of(prop, w)
    elif name == "enabled":
        control.enabled = bool_of(prop, w)
    elif name == "accessibleName":
        control.aria["aria-label"] = text_of(prop, w)
    elif name == "accessibleDescription":
        control.aria["aria-description"] = text_of(prop, w)
    elif name == "focusPolicy":
        policy = enum_of(prop, w)
        if policy != "Qt::NoFocus":
            fail(w, f"focus policy {policy} is not known to the page")
        control.focusable = False
    elif name == "cursor":
        shape = prop.find("cursorShape").text
        if shape != "PointingHandCursor":
            fail(w, f"cursor {shape} is not known to the page")
        control.css.append("cursor: pointer")
    elif name in ("minimumSize", "maximumSize"):
        height = size_of(prop)[1]
        if name == "minimumSize":
            control.min_height = height
        else:
            control.max_height = height
    elif name in ONE_VALUE or (name in SCROLL_BARS and control.cls in TEXT_BOXES):
        wanted, style = ONE_VALUE.get(name) or SCROLL_BARS[name]
        if enum_of(prop, w) != wanted:
            fail(w, f"{name} {enum_of(prop, w)} is not known to the page")
        control.css += style
    elif name == "tabChangesFocus":
        # A text area of the page always leaves Tab to the focus chain.
        if not bool_of(prop, w):
            fail(w, "a text box that takes Tab is not known to the page")
    elif name == "frameShape":
        if enum_of(prop, w) != "QFrame::NoFrame":
            fail(w, f"frame {enum_of(prop, w)} is not known to the page")
    elif name == "widgetResizable":
        if bool_of(prop, w):
            fail(w, "a resizable scrolled widget is not known to the page")
    elif name == "sizePolicy":
        # In the page's column an item without a fixed height takes what is left, whatever its policy.
        policy = prop.find("sizepolicy")
        if any(int(policy.find(k).text) != 0 for k in ("horstretch", "verstretch")):
            fail(w, "a stretch factor is not known to the page")
        control.size_policy = True
    elif name == "autoDefault":
        pass  # a page's buttons take Enter when they have the focus, as these do
    else:
        fail(w, f"property {name} is not known to the page")


def read_widget(element, parent_font):
    cls, name = element.get("class"), element.get("name")
    if cls not in CLASSES:
        fail(name, f"widget class {cls} is not known to the page")
    control = Control(name, cls)
    for prop in element.findall("property"):
        apply_property(control, prop, parent_font)
    font = control.font or parent_font
    control.font = font
    for child in element:
        if child.tag == "widget":
            control.children.append(read_widget(child, font))
        elif child.tag == "layout":
            control.children.extend(read_layout(child, font))
        elif child.tag not in ("property",):
            fail(name, f"<{child.tag}> is not known to the page")
    return control


def read_layout(element, font):
    cls, name = element.get("class"), element.get("name")
    if cls != "QVBoxLayout":
        fail(name, f"layout {cls} is not known to the page")
    for prop in element.findall("property"):
        if prop.get("name") == "sizeConstraint":
            # How small the desktop lets the window get; the page's window keeps its size and scales.
            if enum_of(prop, name) not in ("QLayout::SetDefaultConstraint", "QLayout::SetNoConstraint"):
                fail(name, f"size constraint {enum_of(prop, name)} is not known to the page")
            continue
        if prop.get("name") not in ("spacing", "leftMargin", "topMargin", "rightMargin", "bottomMargin"):
            fail(name, f"layout property {prop.get('name')} is not known to the page")
        if number_of(prop, name) != 0:
            fail(name, "only a layout without spacing or margins is known to the page")
    items = []
    for item in element.findall("item"):
        widget = item.find("widget")
        if widget is None:
            fail(name, "only widgets are known to the page in a layout")
        control = read_widget(widget, font)
        control.in_layout = True
        items.append(control)
    return items


def place_layout(form):
    """A column over the form's full width: items of fixed height keep it, the rest share what is left."""
    _, _, width, height = form.geometry
    items = [c for c in form.children if getattr(c, "in_layout", False)]
    fixed = {}
    for item in items:
        low, high = getattr(item, "min_height", None), getattr(item, "max_height", None)
        if low is not None and low == high:
            fixed[item.name] = low
        elif low is not None or high is not None:
            fail(item.name, "only a fixed height is known to the page in a layout")
    stretch = [i for i in items if i.name not in fixed]
    left = height - sum(fixed.values())
    y = 0
    for item in items:
        h = fixed.get(item.name, left // max(1, len(stretch)))
        item.geometry = (0, y, width, h)
        y += h


def flatten(control, dx=0, dy=0, out=None):
    """Every control with its place on the form."""
    if out is None:
        out = []
    x, y, w, h = control.geometry
    control.place = (dx + x, dy + y, w, h)
    out.append(control)
    for child in control.children:
        flatten(child, dx + x, dy + y, out)
    return out


def css_rules(controls):
    rules = []
    for c in controls:
        x, y, w, h = c.place
        decl = [f"left: {x}px", f"top: {y}px", f"height: {h}px"]
        # A label grows to the right from its place, as wide as its text.
        decl.append(f"min-width: {w}px" if c.cls == "QLabel" else f"width: {w}px")
        if c.cls in ("QLabel", "ClickLabel"):
            decl.append(f"line-height: {h}px")
        decl += c.font.css()
        if c.colour:
            decl.append(f"color: {c.colour}")
        decl += dict.fromkeys(c.css)  # once each, in the order met
        rules.append(rule(f"#{c.name}", decl))
        if "scrollbar-width: none" in c.css:
            rules.append(rule(f"#{c.name}::-webkit-scrollbar", ["display: none"]))  # for browsers without scrollbar-width
    return "".join(rules)


def rule(selector, declarations, indent=""):
    return f"{indent}{selector} {{\n" + "".join(f"{indent}  {d};\n" for d in declarations) + f"{indent}}}\n"


def column_rules(form, leaves, scope=""):
    """The same controls in one column, for a screen narrower than the window:
    the text box, the answer, the keypad in its own grid, the other buttons
    side by side, then the rest of the form's column (the credit line).
    scope goes before each selector."""
    text_boxes = [c for c in leaves if c.cls in TEXT_BOXES]
    labels = [c for c in leaves if c.cls == "QLabel"]
    keys = [c for c in leaves if KEY_NAME.fullmatch(c.name)]
    if not keys:
        fail(form.name, "a window without keys is not known to the page's column")
    key_sizes = {k.place[2:] for k in keys}
    if len(key_sizes) != 1:
        fail(form.name, "keys of different sizes are not known to the page's column")
    # The keypad: the keys, and the buttons of their size on their rows and columns (the signs).
    buttons = [c for c in leaves if c.cls == "QPushButton" and c not in keys]
    pad = keys + [b for b in buttons if b.place[2:] in key_sizes]
    columns = sorted({c.place[0] for c in pad})
    rows = sorted({c.place[1] for c in pad})
    others = sorted((b for b in buttons if b not in pad), key=lambda b: (b.place[1], b.place[0]))
    rest = [c for c in leaves if c not in text_boxes + labels + pad + others]
    for c in rest:
        if not getattr(c, "in_layout", False):
            fail(c.name, "has no place in the page's column")

    width = len(columns)
    full = "grid-column: 1 / -1"
    placed = {}
    row = 1
    for c in text_boxes:
        placed[c.name] = [full, f"grid-row: {row}", "height: 50vh", "min-height: 10em"]
        row += 1
    for c in labels:
        placed[c.name] = [full, f"grid-row: {row}", "min-width: 0", "min-height: 1.25em", "height: auto",
                          "line-height: 1.25", "white-space: pre-wrap", "text-align: center"]
        row += 1
    for c in pad:
        placed[c.name] = [f"grid-column: {columns.index(c.place[0]) + 2}", f"grid-row: {row + rows.index(c.place[1])}",
                          f"height: {COLUMN_KEY_PX}px"]
    row += len(rows)
    # Side by side across the keypad's width where they share it evenly, else one a row.
    span = width // len(others) if others and width % len(others) == 0 else width
    for n, c in enumerate(others):
        at = 2 + (n * span) % width
        placed[c.name] = [f"grid-column: {at} / span {span}", f"grid-row: {row + (n * span) // width}",
                          "height: auto", f"min-height: {COLUMN_TARGET_PX}px"]
    row += -(-len(others) * span // width)
    for c in rest:
        placed[c.name] = [full, f"grid-row: {row}", "height: auto", f"line-height: {COLUMN_LINE_HEIGHT}", "white-space: normal",
                          f"padding: {(COLUMN_TARGET_PX - round(COLUMN_TEXT_PX * COLUMN_LINE_HEIGHT)) // 2}px 0"]
        row += 1

    form_decl = ["width: auto", "height: auto", "overflow: visible", "display: grid",
                 f"grid-template-columns: minmax(0, 1fr) repeat({width}, {COLUMN_KEY_PX}px) minmax(0, 1fr)",
                 f"gap: {COLUMN_GAP_PX}px", "padding: 8px", "box-sizing: border-box"]
    out = [rule(f"{scope}#gameWindow", form_decl, "  "), rule(f"{scope}#gameWindow > *", ["position: static", "width: auto"], "  ")]
    for c in leaves:
        size = max(COLUMN_TEXT_PX, c.font.pixels)
        out.append(rule(f"{scope}#{c.name}", placed[c.name] + [f"font-size: {size}px"], "  "))
    # The error box reads as the column does.
    out.append(rule(f"{scope}#ErrorBox", [f"font-size: {max(COLUMN_TEXT_PX, form.font.pixels)}px"], "  "))
    return "".join(out)


# A screen shorter than this (a phone held sideways, a desktop at a high zoom) and not much
# wider than the window gets the one column too: the window's controls would be too small to
# touch and below the fold.
SHORT_SCREEN_PX = 400
SHORT_SCREEN_WIDE_PX = 900


def column_css(form, leaves, width):
    """Where the one column applies: a screen narrower than the window, a short screen not much
    wider than it, and a visitor's text larger than the window's (dorvane.js marks the page)."""
    narrow = f"(max-width: {width - 0.02}px)"
    short = f"(max-height: {SHORT_SCREEN_PX - 0.02}px) and (max-width: {SHORT_SCREEN_WIDE_PX - 0.02}px)"
    return ("/* Where the window is wider than the screen (a phone, a high zoom), or on a short screen\n"
            "   not much wider than the window (a phone held sideways): one column. */\n"
            f"@media {narrow}, {short} {{\n" + column_rules(form, leaves) + "}\n"
            "/* A visitor's smallest text is at least the window's. */\n"
            + column_rules(form, leaves, ':root[data-text="large"] '))


def shipped(css):
    """The stylesheet as a visitor gets it: its first comment (the licence) and no other, which
    are for whoever reads the source."""
    end = css.find("*/") + 2
    return css[:end] + re.sub(r"\n?/\*.*?\*/", "", css[end:], flags=re.S)


def faces_waiting():
    """Until the page's own faces are in (its script fetches them, faces_json), its text waits
    unseen, as for a face that blocks; a browser that runs no script has nothing to wait for."""
    return ("@media (scripting: enabled) {\n"
            + rule('[data-faces="coming"] *', ["color: transparent !important"], indent="  ")
            + "}\n")


def shown_characters(controls, links):
    """What the page shows in each weight, from the layout's own texts."""
    shown = {}
    for c in controls:
        text = links[c.name][0] if c.name in links else c.text or ""
        weight = "bold" if c.font.bold else "normal"
        shown.setdefault(weight, set()).update(ch for ch in text if ch.isprintable())
    return shown


# The page is written exactly as a browser writes its document back out (the
# serialisation of HTML): boolean attributes as ="", every value in double
# quotes, text and values escaped as a browser escapes them, no whitespace the
# parser moves. The page's script hands that copy of itself to the service
# worker, which keeps it only if it is this file byte for byte.
def page_text(text):
    return text.replace("&", "&amp;").replace("\u00a0", "&nbsp;").replace("<", "&lt;").replace(">", "&gt;")


def attribute_text(value):
    # Engines differ on < and > in a value: the page has none.
    if "<" in value or ">" in value:
        fail(value, "an attribute of the page may not hold < or >")
    return value.replace("&", "&amp;").replace("\u00a0", "&nbsp;").replace('"', "&quot;")


def attributes(c, extra=()):
    attrs = [("id", c.name)] + list(extra)
    attrs += sorted(c.aria.items())
    if not c.enabled:
        attrs.append(("disabled", ""))
    return "".join(f' {k}="{attribute_text(v)}"' for k, v in attrs)


def html_of(c, link):
    if c.cls in ("QPlainTextEdit", "MemoEdit"):
        # The parser drops a line break just after the start tag: a text that starts with one gets another.
        text = c.text or ""
        return (f"<textarea{attributes(c, [('spellcheck', 'false'), ('autocomplete', 'off')])}>"
                f"{chr(10) if text.startswith(chr(10)) else ''}{page_text(text)}</textarea>")
    if c.cls == "QPushButton":
        return f'<button{attributes(c, [("type", "button")])}>{page_text(c.text or "")}</button>'
    if c.cls == "QLabel":
        # Not a live region: what a screen reader hears of the play is said once, in the status line.
        return f'<div{attributes(c)}>{page_text(c.text or "")}</div>'
    if c.cls == "ClickLabel":
        text, address = link
        extra = [("href", address), ("target", "_blank"), ("rel", "noopener noreferrer")]
        if not c.focusable:
            extra.append(("tabindex", "-1"))
        return f"<a{attributes(c, extra)}>{page_text(text)}</a>"
    raise AssertionError(c.cls)


# Every directive named is known to each engine (WebKit reports one it does not know, such as
# manifest-src, as an error on every load): the page's own files by default, the manifest
# among them, and nothing that it does not use.
CSP = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; "
       "font-src 'self'; connect-src 'self'; worker-src 'self'; object-src 'none'; frame-src 'none'; "
       "media-src 'none'; base-uri 'none'; form-action 'none'")

# What a browser without JavaScript shows above the window.
NO_SCRIPT = "This game needs JavaScript, which is turned off in this browser. Turn it on to play."


def page(form, controls, tab_order, links, bundled, description, languages=()):
    by_name = {c.name: c for c in controls}
    for name in tab_order:
        if name not in by_name:
            fail(name, "is in the tab order but not on the form")
    leaves = [c for c in controls if c.cls not in ("QWidget", "QScrollArea")]
    # The page's focus goes in document order: the tab stops first, in the stored order.
    ordered = [by_name[n] for n in tab_order] + [c for c in leaves if c.name not in tab_order]
    for c in controls:
        if c.cls == "ClickLabel" and c.name not in links:
            fail(c.name, "a clickable label needs its text and address (--link)")
    body = "\n".join("    " + html_of(c, links.get(c.name)) for c in ordered)
    title = getattr(form, "title", form.name)
    meta = f'\n  <meta name="description" content="{attribute_text(description)}">' if description else ""
    # The other languages the page speaks (lang/LANGUAGE.json), for its script to choose from.
    offered = f' data-languages="{attribute_text(" ".join(languages))}"' if languages else ""
    ok = page_text(N_("OK"))
    # The page's stylesheet and script come inside it (the build puts them in,
    # tools/packsite.mjs). The script ends the body and runs as soon as the
    # parser reaches it, so the game gets going before the page's
    # DOMContentLoaded work rather than after it; nothing may follow it.
    return f"""<!DOCTYPE html>
<html lang="en"{offered} data-faces="coming"><head>
  <meta charset="utf-8">
  <meta http-equiv="Content-Security-Policy" content="{CSP}">
  <meta name="viewport" content="width=device-width, initial-scale=1">
  <meta name="theme-color" content="#efefef">{meta}
  <title>{page_text(title)}</title>
  <link rel="manifest" href="manifest.webmanifest">
  <link rel="license" href="THIRD-PARTY-NOTICES.txt">
  <link rel="icon" href="icon-192.png">
  <link rel="stylesheet" href="dorvane.css">
  <script type="application/json" id="Faces">{faces_json(bundled)}</script>
</head>
<body>
  <noscript><p id="NoScript">{page_text(NO_SCRIPT)}</p></noscript>
  <main id="gameWindow" aria-label="{attribute_text(title)}">
    <h1 class="unseen">{page_text(title)}</h1>
{body}
    <div id="Spoken" class="unseen" role="status"></div>
  </main>
  <dialog id="ErrorBox" role="alertdialog" aria-labelledby="ErrorCaption" aria-describedby="ErrorText">
    <div id="ErrorCaption">{page_text(title)}</div>
    <div id="ErrorIcon" aria-hidden="true"></div>
    <p id="ErrorText"></p>
    <button id="ErrorOk" type="button">{ok}</button>
  </dialog>
  <script src="dorvane_web.js"></script></body></html>"""


def faces_json(bundled):
    """The page's own faces, for its script: each weight's file, fetched at once (the first paint
    waits for them), then the other languages' scripts, each fetched only for a page that shows
    one of its characters (its unicode-range; a browser looks at the later faces first)."""
    faces = [{"weight": face["weight"], "file": face["file"]} for face in bundled["faces"]]
    scripts = [{"weight": face["weight"], "file": script["file"], "unicodeRange": script["unicodes"].replace(",", ", ")}
               for face in bundled["faces"] for script in face.get("scripts", [])]
    text = json.dumps({"family": bundled["family"], "faces": faces, "scripts": scripts}, separators=(",", ":"))
    if "<" in text or "&" in text:
        fail(text, "the faces' names may not hold < or &")
    return text


def controls_json(controls, tab_order):
    """Each control by name: class, place on the form [x, y, width, height], text, font, colour and state."""
    return {
        "controls": {c.name: {
            "class": c.cls,
            "rect": list(c.place),
            "text": c.text or "",
            "plainText": getattr(c, "plain_text", False),
            "pixels": c.font.pixels,
            "bold": c.font.bold,
            "underline": c.font.underline,
            "colour": c.colour,
            "enabled": c.enabled,
            "accessibleName": c.aria.get("aria-label"),
            "accessibleDescription": c.aria.get("aria-description"),
        } for c in controls},
        "tabOrder": tab_order,
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("ui")
    parser.add_argument("out", nargs="?", help="the folder for the page; without it only --controls is written")
    parser.add_argument("--controls", help="the JSON file of the controls as placed and the tab order")
    parser.add_argument("--link", nargs=3, action="append", default=[], metavar=("NAME", "TEXT", "ADDRESS"))
    parser.add_argument("--look", help="the hand-written CSS of the controls' look, put first")
    parser.add_argument("--description", default="", help="the page's description for search engines")
    parser.add_argument("--faces", required=True, help="the faces file: the stand-ins and the bundled face")
    parser.add_argument("--shown", help="the folder for the characters shown in each weight")
    parser.add_argument("--languages", default="", help="the other languages the page speaks, separated by spaces")
    args = parser.parse_args()
    with open(args.faces, encoding="utf-8") as f:
        faces = json.load(f)
    bundled = faces["bundled"]
    FACES["classic"] = faces["classic"]
    FACES["families"] = [bundled["family"]] + faces["standIns"]["web"]
    root = ET.parse(args.ui).getroot()
    for child in root:
        if child.tag not in ("class", "widget", "customwidgets", "tabstops", "connections", "resources"):
            fail(args.ui, f"<{child.tag}> is not known to the page")
    for part in ("connections", "resources"):
        if root.find(part) is not None and len(root.find(part)):
            fail(args.ui, f"{part} are not known to the page")
    for custom in root.iterfind("customwidgets/customwidget"):
        if custom.find("class").text not in CLASSES:
            fail(custom.find("class").text, "custom widget class is not known to the page")
    form_element = root.find("widget")
    form = read_widget(form_element, Font())
    place_layout(form)
    controls = flatten(form)
    for c in controls:
        if getattr(c, "size_policy", False) and not getattr(c, "in_layout", False):
            fail(c.name, "a size policy outside a layout is not known to the page")
    form.place = (0, 0) + form.place[2:]
    tab_order = [t.text for t in root.iterfind("tabstops/tabstop")]
    links = {name: (text, address) for name, text, address in args.link}
    w, h = form.geometry[2:]
    look = ""
    if args.look:
        with open(args.look, encoding="utf-8") as f:
            look = f.read().rstrip("\n") + "\n\n"
    leaves = [c for c in controls if c is not form and c.cls not in ("QWidget", "QScrollArea")]
    css = look + (f"/* Made from {args.ui.rsplit('/', 1)[-1]} by uigen.py: edit the layout, not this file. */\n"
           + faces_waiting()
           + rule("#gameWindow", [f"width: {w}px", f"height: {h}px"] + form.font.css())
           # The error box speaks in the window's font.
           + rule("#ErrorBox", form.font.css())
           + css_rules(leaves)
           + column_css(form, leaves, w))
    if args.controls:
        with open(args.controls, "w", encoding="utf-8") as f:
            json.dump(controls_json(controls, tab_order), f, indent=1, ensure_ascii=False)
            f.write("\n")
    if not args.out:
        return
    # All made before any is written: a refused layout leaves no half page.
    index = page(form, controls, tab_order, links, bundled, args.description, args.languages.split())
    shown = shown_characters(leaves, links)
    unknown = set(shown) - {face["weight"] for face in bundled["faces"]}
    if unknown:
        fail(args.faces, f"the bundled face has no {', '.join(sorted(unknown))} weight the page shows")
    with open(f"{args.out}/index.html", "w", encoding="utf-8") as f:
        f.write(index)
    with open(f"{args.out}/dorvane.css", "w", encoding="utf-8") as f:
        f.write(shipped(css))
    if args.shown:
        for face in bundled["faces"]:
            with open(f"{args.shown}/shown-{face['weight']}.txt", "w", encoding="utf-8") as f:
                f.write("".join(sorted(shown.get(face["weight"], ()))) + "\n")


if __name__ == "__main__":
    try:
        main()
    except LayoutError as error:
        print(f"uigen.py: {error}", file=sys.stderr)
        sys.exit(1)
