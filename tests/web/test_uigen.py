# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
"""The page generator refuses what the page cannot show, naming the control."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

UI = os.environ["DORVANE_UI"]
GENERATOR = os.environ["DORVANE_UIGEN"]
FACES = os.environ["DORVANE_FACES"]
LINK = ["--link", "creditLine", "credit", "https://example.org/"]

# A change to the stored layout, and the words the error must carry.
REFUSED = [
    ("an unknown widget class", ('class="MemoEdit" name="textBox"', 'class="QTextEdit" name="textBox"'),
     "textBox: widget class QTextEdit"),
    ("an unknown property", ('<property name="autoDefault">', '<property name="flat">'), "property flat"),
    ("a property value the page cannot honour",
     ("<enum>Qt::ScrollBarAlwaysOff</enum>", "<enum>Qt::ScrollBarAsNeeded</enum>"), "textBox: verticalScrollBarPolicy"),
    ("an unknown font setting", ("<font><bold>true</bold></font>", "<font><strikeout>true</strikeout></font>"),
     "font setting strikeout"),
    ("a palette role the page does not show", ('role="WindowText"', 'role="Base"'), "answerLine: palette role Base"),
    ("a resource the page would not carry", ("<connections/>", "<connections/><resources><include location=\"a.qrc\"/></resources>"),
     "resources are not known"),
    ("a size constraint the page cannot honour", ('<layout class="QVBoxLayout" name="formLayout">',
     '<layout class="QVBoxLayout" name="formLayout"><property name="sizeConstraint"><enum>QLayout::SetFixedSize</enum></property>'),
     "size constraint QLayout::SetFixedSize"),
    ("a size policy outside a layout", ('<widget class="QLabel" name="answerLine">',
     '<widget class="QLabel" name="answerLine"><property name="sizePolicy"><sizepolicy hsizetype="Fixed" vsizetype="Fixed">'
     '<horstretch>0</horstretch><verstretch>0</verstretch></sizepolicy></property>'), "answerLine: a size policy outside"),
    ("a tab stop with no control", ("<tabstop>key9</tabstop>", "<tabstop>key10</tabstop>"), "key10"),
    ("keys the column cannot lay out in one grid", ("<x>424</x><y>136</y><width>33</width>", "<x>424</x><y>136</y><width>40</width>"),
     "keys of different sizes"),
    ("scroll bars turned off on a control that is not a text box", ('<property name="frameShape">',
     '<property name="verticalScrollBarPolicy"><enum>Qt::ScrollBarAlwaysOff</enum></property><property name="frameShape">'),
     "scrollArea: property verticalScrollBarPolicy"),
]


def generate(layout, link=LINK, faces=None):
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "U_Dorvane.ui")
        with open(source, "w", encoding="utf-8") as f:
            f.write(layout)
        faces_file = FACES
        if faces is not None:
            faces_file = os.path.join(folder, "faces.json")
            with open(faces_file, "w", encoding="utf-8") as f:
                json.dump(faces, f)
        run = subprocess.run([sys.executable, GENERATOR, source, folder, *link, "--faces", faces_file, "--shown", folder],
                             capture_output=True, text=True)
        made = os.path.exists(os.path.join(folder, "index.html"))
        shown = {}
        for name in os.listdir(folder):
            if name.startswith("shown-"):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    shown[name] = f.read()
        return run, made, shown


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        with open(UI, encoding="utf-8") as f:
            self.layout = f.read()

    def test_the_stored_layout_makes_a_page(self):
        run, made, shown = generate(self.layout, link=["--link", "creditLine", "crédit ©", "https://example.org/"])
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertTrue(made)
        # The bold face gets what the keys and signs show; the regular one the rest, the credit line's too.
        self.assertEqual(shown["shown-bold.txt"], "-123456789=\n")
        for ch in 'Adapted"()?:é©':
            self.assertIn(ch, shown["shown-normal.txt"])

    def test_a_weight_the_bundled_face_lacks(self):
        with open(FACES, encoding="utf-8") as f:
            faces = json.load(f)
        faces["bundled"]["faces"] = [face for face in faces["bundled"]["faces"] if face["weight"] != "bold"]
        run, made, _ = generate(self.layout, faces=faces)
        self.assertEqual(run.returncode, 1)
        self.assertIn("no bold weight", run.stderr)
        self.assertFalse(made)

    def test_refused(self):
        for what, (old, new), words in REFUSED:
            with self.subTest(what):
                self.assertIn(old, self.layout)
                run, made, _ = generate(self.layout.replace(old, new, 1))
                self.assertEqual(run.returncode, 1)
                self.assertIn(words, run.stderr)
                self.assertFalse(made, "no page is written from a layout it refuses")

    def test_a_clickable_label_needs_its_address(self):
        run, made, _ = generate(self.layout, link=[])
        self.assertEqual(run.returncode, 1)
        self.assertIn("creditLine", run.stderr)
        self.assertFalse(made)

    def test_a_value_that_engines_write_back_differently(self):
        # Not every engine writes < and > in an attribute back out as they came: the page's copy of itself would differ.
        run, made, _ = generate(self.layout, link=["--link", "creditLine", "credit", "https://example.org/?a<b"])
        self.assertEqual(run.returncode, 1)
        self.assertIn("may not hold < or >", run.stderr)
        self.assertFalse(made)


if __name__ == "__main__":
    unittest.main()
