# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
"""The page generator refuses what the page cannot show, naming the control."""

import os
import subprocess
import sys
import tempfile
import unittest

UI = os.environ["DORVANE_UI"]
GENERATOR = os.environ["DORVANE_UIGEN"]
LINK = ["--link", "StaticText1", "credit", "https://example.org/"]

# A change to the stored layout, and the words the error must carry.
REFUSED = [
    ("an unknown widget class", ('class="MemoEdit" name="Memo1"', 'class="QTextEdit" name="Memo1"'),
     "Memo1: widget class QTextEdit"),
    ("an unknown property", ('<property name="autoDefault">', '<property name="flat">'), "property flat"),
    ("a property value the page cannot honour",
     ("<enum>Qt::ScrollBarAlwaysOff</enum>", "<enum>Qt::ScrollBarAsNeeded</enum>"), "Memo1: verticalScrollBarPolicy"),
    ("an unknown font setting", ("<font><bold>true</bold></font>", "<font><strikeout>true</strikeout></font>"),
     "font setting strikeout"),
    ("a palette role the page does not show", ('role="WindowText"', 'role="Base"'), "AnsLbl: palette role Base"),
    ("a resource the page would not carry", ("<connections/>", "<connections/><resources><include location=\"a.qrc\"/></resources>"),
     "resources are not known"),
    ("a size constraint the page cannot honour", ('<layout class="QVBoxLayout" name="formLayout">',
     '<layout class="QVBoxLayout" name="formLayout"><property name="sizeConstraint"><enum>QLayout::SetFixedSize</enum></property>'),
     "size constraint QLayout::SetFixedSize"),
    ("a size policy outside a layout", ('<widget class="QLabel" name="AnsLbl">',
     '<widget class="QLabel" name="AnsLbl"><property name="sizePolicy"><sizepolicy hsizetype="Fixed" vsizetype="Fixed">'
     '<horstretch>0</horstretch><verstretch>0</verstretch></sizepolicy></property>'), "AnsLbl: a size policy outside"),
    ("a tab stop with no control", ("<tabstop>Button9</tabstop>", "<tabstop>Button10</tabstop>"), "Button10"),
]


def generate(layout, link=LINK):
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "U_Dorvane.ui")
        with open(source, "w", encoding="utf-8") as f:
            f.write(layout)
        run = subprocess.run([sys.executable, GENERATOR, source, folder, *link], capture_output=True, text=True)
        made = os.path.exists(os.path.join(folder, "index.html"))
        return run, made


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        with open(UI, encoding="utf-8") as f:
            self.layout = f.read()

    def test_the_stored_layout_makes_a_page(self):
        run, made = generate(self.layout)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertTrue(made)

    def test_refused(self):
        for what, (old, new), words in REFUSED:
            with self.subTest(what):
                self.assertIn(old, self.layout)
                run, made = generate(self.layout.replace(old, new, 1))
                self.assertEqual(run.returncode, 1)
                self.assertIn(words, run.stderr)
                self.assertFalse(made, "no page is written from a layout it refuses")

    def test_a_clickable_label_needs_its_address(self):
        run, made = generate(self.layout, link=[])
        self.assertEqual(run.returncode, 1)
        self.assertIn("StaticText1", run.stderr)
        self.assertFalse(made)


if __name__ == "__main__":
    unittest.main()
