#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
"""Every file bundled has its notice: the Windows folder and the web site as
built, and the same with a file slipped in without one."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

NOTICES = os.environ["DORVANE_NOTICES"]


def run(*args):
    return subprocess.run([sys.executable, NOTICES, *args], capture_output=True, text=True)


class Case:
    kind = None

    def options(self):
        raise NotImplementedError

    def notices(self, action):
        return run(action, self.kind, self.root, *self.options())

    def assertChecks(self):
        result = self.notices("check")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def assertFails(self, *words):
        result = self.notices("check")
        self.assertNotEqual(result.returncode, 0, result.stdout)
        for word in words:
            self.assertIn(word, result.stderr)

    def add(self, name, content=b"\0asm"):
        path = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(content)

    def headings(self):
        with open(os.path.join(self.root, "THIRD-PARTY-NOTICES.txt"), encoding="utf-8") as f:
            return [l.strip()[3:] for l in f if l.startswith("== ")]

    def test_as_built(self):
        self.assertChecks()

    def test_a_file_nobody_names(self):
        self.add("extra/unknown.bin")
        self.assertFails("no notice says what these are", "extra/unknown.bin")

    def test_a_notice_or_licence_text_missing(self):
        path = os.path.join(self.root, "THIRD-PARTY-NOTICES.txt")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        first = self.headings()[0]
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace(f"== {first}", "== something else"))
        self.assertFails(f"lacks {first}")
        shutil.rmtree(os.path.join(self.root, "licenses"))
        self.assertFails("is missing")


class Web(Case, unittest.TestCase):
    kind = "web"

    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.root = os.path.join(self.tmp, "site")
        shutil.copytree(os.environ["DORVANE_SITE"], self.root)
        self.addCleanup(shutil.rmtree, self.tmp)

    def options(self):
        return ["--link-trace", os.environ["DORVANE_LINK_TRACE"]]

    def test_the_runtime_as_linked(self):
        names = " ".join(self.headings())
        for part in ("musl", "libc++,", "libc++abi", "compiler-rt", "malloc", "JavaScript run-time"):
            self.assertIn(part, names)

    def test_the_face_and_its_licence(self):
        # The page's face, cut down from Debian's fonts-liberation (data/faces.json).
        with open(os.path.join(self.root, "THIRD-PARTY-NOTICES.txt"), encoding="utf-8") as f:
            text = f.read()
        self.assertIn("== Liberation Sans Narrow font", text)
        self.assertRegex(text, r"In: .*faces/narrow-regular\.woff2")
        for name in ("fonts-liberation-copyright.txt", "GPL-2.txt"):
            self.assertTrue(os.path.isfile(os.path.join(self.root, "licenses", name)), name)
        # Another face slipped in that nobody named.
        self.add("faces/other.woff2", b"wOF2")
        self.assertFails("faces/other.woff2")

    def test_a_compressed_copy_goes_with_its_file(self):
        self.add("dorvane_web.wasm.br", b"..")
        self.assertChecks()
        self.add("unknown.js.gz", b"..")
        self.assertFails("unknown.js.gz")

    def test_a_runtime_library_nobody_knows(self):
        trace = os.path.join(self.tmp, "trace.txt")
        shutil.copy(os.environ["DORVANE_LINK_TRACE"], trace)
        with open(trace, "a", encoding="utf-8") as f:
            f.write("/usr/share/emscripten/cache/sysroot/lib/wasm32-emscripten/libGL.a(webgl.o)\n")
        result = run("check", "web", self.root, "--link-trace", trace)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("libGL", result.stderr)


class Windows(Case, unittest.TestCase):
    kind = "windows"

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp()
        cls.installed = os.path.join(cls.tmp, "installed")
        result = subprocess.run(["cmake", "--install", os.environ["DORVANE_BUILD"], "--prefix", cls.installed,
                                 "--strip"], capture_output=True, text=True)
        if result.returncode != 0:
            raise AssertionError(result.stdout + result.stderr)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def setUp(self):
        self.root = os.path.join(self.tmp, "folder")
        shutil.rmtree(self.root, ignore_errors=True)
        shutil.copytree(self.installed, self.root)

    def options(self):
        return ["--qt-record", os.environ["DORVANE_QT_RECORD"]]

    def test_each_dll_named(self):
        with open(os.path.join(self.root, "THIRD-PARTY-NOTICES.txt"), encoding="utf-8") as f:
            text = f.read()
        dlls = [os.path.relpath(os.path.join(d, n), self.root).replace(os.sep, "/")
                for d, _, names in os.walk(self.root) for n in names if n.endswith(".dll")]
        self.assertIn("Qt6Core.dll", dlls)
        for dll in dlls:
            self.assertRegex(text, rf"In: (.* )?{re.escape(dll)}( |\r?\n)")
        # Qt under the LGPL, with where its source is.
        self.assertIn("GNU Lesser General Public License version 3", text)
        self.assertIn("-source.tar.xz", text)
        for name in ("FreeType", "HarfBuzz", "PCRE2", "libpng", "zlib", "Binary-Decimal"):
            self.assertTrue(any(name.lower() in h.lower() for h in self.headings()), name)

    def test_a_qt_dll_the_build_did_not_make(self):
        self.add("Qt6Network.dll")
        self.assertFails("Qt6Network.dll")

    def test_qt_translations(self):
        # Qt's own words, under the GPL with Qt's exception, their source in the archive.
        with open(os.path.join(self.root, "THIRD-PARTY-NOTICES.txt"), encoding="utf-8") as f:
            text = f.read().replace("\r\n", "\n")
        carried = sorted(os.listdir(os.path.join(self.root, "translations")))
        self.assertIn("qtbase_es.qm", carried)
        section = text[text.index("== Qt's translations"):].split("\n\n")[0]
        self.assertIn("In: " + " ".join(f"translations/{n}" for n in carried) + "\n", section)
        self.assertIn("Licence: GPL-3.0-only WITH Qt-GPL-exception-1.0\n", section)
        self.assertRegex(section, r"Source: Debian source package qt6-translations .*qt/translations-source/")
        for name in ("GPL-3.txt", "qt6-translations-l10n-copyright.txt"):
            with open(os.path.join(self.root, "licenses", name), encoding="utf-8") as f:
                self.assertIn("GNU GENERAL PUBLIC LICENSE" if name == "GPL-3.txt" else "Qt Company GPL Exception 1.0",
                              f.read())
        # Only Debian's files, as Debian ships them: a changed one or one of
        # another maker is under no notice.
        with open(os.path.join(self.root, "translations", "qtbase_es.qm"), "ab") as f:
            f.write(b"\0")
        self.add("translations/qtbase_xx.qm", b"<\xb8\xdc\x18")
        self.assertFails("translations/qtbase_es.qm", "translations/qtbase_xx.qm")


if __name__ == "__main__":
    unittest.main()
