#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
"""Writes and checks the third-party notices of a Windows folder or a web site.

The components are worked out from the files themselves: each file must be the
game's own or match a rule of data/notices.json; Qt's DLLs get Qt and the
qt_attribution.json entries of the code built into them (scripts/windows-qt.sh
records that), Debian's packages their /usr/share/doc/PACKAGE/copyright, and
the WebAssembly the Emscripten run-time members its link traced.

  notices.py write KIND ROOT [options]   THIRD-PARTY-NOTICES.txt and licenses/ into ROOT
  notices.py check KIND ROOT [options]   fails when a file of ROOT lacks its notice
  notices.py json KIND ROOT [options]    the components, for the SBOM
KIND is windows (--qt-record DIR) or web (--link-trace FILE). --source-archive NAME
is the corresponding source's file name.
"""
import argparse
import fnmatch
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import textwrap

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
NOTICES = "THIRD-PARTY-NOTICES.txt"


def load_data():
    with open(os.path.join(SOURCE, "data", "notices.json"), encoding="utf-8") as f:
        return json.load(f)


def matches(path, patterns):
    path = path.lower()
    for pattern in patterns:
        pattern = pattern.lower()
        if fnmatch.fnmatchcase(path, pattern) or (pattern.startswith("**/") and fnmatch.fnmatchcase(path, pattern[3:])):
            return True
    return False


def files_of(root):
    found = []
    for folder, _, names in os.walk(root):
        for name in names:
            found.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return sorted(found)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def debian_version(package):
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], check=True,
                          capture_output=True, text=True).stdout


# Debian's machine-readable copyright files.
def dep5(path):
    paragraphs, current, key = [], {}, None
    for line in read(path).split("\n"):
        if not line.strip():
            if current:
                paragraphs.append(current)
            current, key = {}, None
        elif line[0] in " \t" and key:
            current[key] += "\n" + line
        else:
            key, _, value = line.partition(":")
            current[key] = value.strip()
    if current:
        paragraphs.append(current)
    return paragraphs


def dep5_paragraph(paragraphs, path):
    """The Files paragraph that covers PATH: the last one that matches wins."""
    hit = None
    for paragraph in paragraphs:
        if "Files" in paragraph and any(fnmatch.fnmatchcase(path, g) for g in paragraph["Files"].split()):
            hit = paragraph
    return hit


def dep5_text(paragraphs, chosen):
    """The chosen Files paragraphs and the stand-alone License paragraphs they name."""
    names = set()
    out = []
    for paragraph in chosen:
        out.append("\n".join(f"{k}: {v}" for k, v in paragraph.items()))
        first = paragraph.get("License", "").split("\n")[0]
        # A licence with an exception has its text under both names, the exception's with it.
        for term in re.split(r"\s+(?:or|and)\s+|,\s*", first):
            names.update({term.strip("() "), re.split(r"\s+with\s+", term)[0].strip("() ")})
    for paragraph in paragraphs:
        if "Files" not in paragraph and "License" in paragraph:
            if paragraph["License"].split("\n")[0].strip() in names:
                out.append("\n".join(f"{k}: {v}" for k, v in paragraph.items()))
    return "\n\n".join(out) + "\n"


def dep5_notice(copyright_path, paragraphs, paths, names):
    """The paragraphs of a DEP-5 copyright file that cover the paths: their
    text, their licences as one SPDX expression and their copyright lines."""
    chosen = []
    for path in paths:
        paragraph = dep5_paragraph(paragraphs, path)
        if paragraph is None:
            sys.exit(f"{copyright_path} covers no {path}")
        if paragraph not in chosen:
            chosen.append(paragraph)
    licences = sorted({spdx_expression(p["License"].split("\n")[0], names) for p in chosen})
    licence = " AND ".join(f"({l})" if " OR " in l and len(licences) > 1 else l for l in licences)
    return dep5_text(paragraphs, chosen), licence, "\n".join(p.get("Copyright", "") for p in chosen)


def spdx_list():
    """The SPDX licence list's identifiers, as Debian's reuse package carries it."""
    known = {}
    base = "/usr/lib/python3/dist-packages/reuse/resources"
    for name, key in (("licenses.json", "licenses"), ("exceptions.json", "exceptions")):
        with open(os.path.join(base, name), encoding="utf-8") as f:
            for entry in json.load(f)[key]:
                if not entry.get("isDeprecatedLicenseId"):
                    ident = entry.get("licenseId") or entry.get("licenseExceptionId")
                    known[ident.lower()] = ident
    return known


SPDX = None


def spdx_term(word, names):
    global SPDX
    if SPDX is None:
        SPDX = spdx_list()
    term = names.get(word, word)
    # Debian writes a licence's variant worded for one author as NAME~AUTHOR.
    term = names.get(term.split("~")[0], term.split("~")[0]) if "~" in term else term
    licence, _, exception = term.partition(" WITH ")
    if licence.lower() in SPDX and (not exception or exception.lower() in SPDX):
        return SPDX[licence.lower()] + (f" WITH {SPDX[exception.lower()]}" if exception else "")
    if term.startswith("LicenseRef-"):
        return term
    return "LicenseRef-" + re.sub(r"[^A-Za-z0-9.-]+", "-", word).strip("-")


def spdx_expression(text, names):
    """A licence expression from Debian's or Qt's way of writing one."""
    text = names.get(text, text)
    parts = re.split(r"(\s+(?:or|and|OR|AND)\s+|\(|\))", text)
    out = []
    for part in parts:
        word = part.strip()
        if not word:
            continue
        if word.lower() in ("or", "and"):
            out.append(word.upper())
        elif word in "()":
            out.append(word)
        else:
            out.append(spdx_term(word, names))
    return " ".join(out).replace("( ", "(").replace(" )", ")")


def common_licences(text):
    """The full texts that Debian's copyright files refer to."""
    # A path may end its sentence: the full stop is not the name's.
    named = {name.rstrip(".") for name in re.findall(r"/usr/share/common-licenses/([A-Za-z0-9.+-]+)", text)}
    return {f"{name}.txt": read(f"/usr/share/common-licenses/{name}")
            for name in sorted(named) if os.path.isfile(f"/usr/share/common-licenses/{name}")}


def component(cid, name, version, licence, copyright, files, texts, supplier, source=None):
    return {"id": cid, "name": name, "version": version, "license": licence, "copyright": copyright.strip(),
            "files": sorted(files), "texts": texts, "supplier": supplier, "source": source}


def package_files(package):
    """The files a Debian package installed, by name: their MD5 sums as dpkg keeps them."""
    path = subprocess.run(["dpkg-query", "--control-path", package, "md5sums"], check=True,
                          capture_output=True, text=True).stdout.strip()
    sums = {}
    for line in read(path).splitlines():
        digest, _, name = line.partition("  ")
        sums.setdefault(os.path.basename(name), set()).add(digest)
    return sums


def md5(path):
    with open(path, "rb") as f:
        return hashlib.md5(f.read()).hexdigest()


def debian_components(rules, present, names, root):
    out = []
    for rule in rules:
        patterns = list(rule["files"])
        if rule.get("faces"):
            with open(os.path.join(SOURCE, rule["faces"]), encoding="utf-8") as f:
                bundled = json.load(f)["bundled"]
            patterns += [entry["file"] for entry in bundled["faces"] + bundled["licences"]]
            patterns += [script["file"] for face in bundled["faces"] for script in face.get("scripts", [])]
        files = [f for f in present if matches(f, patterns)]
        if not files:
            continue
        package = rule["package"]
        if rule.get("from_package"):
            # Only what the package holds, unchanged, is under its notice.
            installed = package_files(package)
            files = [f for f in files if md5(os.path.join(root, f)) in installed.get(os.path.basename(f), ())]
            if not files:
                continue
        copyright_path = f"/usr/share/doc/{package}/copyright"
        text = read(copyright_path)
        if rule.get("dep5"):
            text, licence, copyright = dep5_notice(copyright_path, dep5(copyright_path), rule["dep5"], names)
        else:
            licence = rule["license"]
            copyright = "\n".join(re.findall(r"^\s*Copyright.*$", text, re.M)[:6])
        texts = {f"{package}-copyright.txt": text}
        texts.update(common_licences(text))
        version = debian_version(package)
        source = f"Debian package {package} {version}"
        if rule.get("source_folder"):
            source_package, source_version = subprocess.run(
                ["dpkg-query", "-W", "-f=${source:Package} ${source:Version}", package], check=True,
                capture_output=True, text=True).stdout.split()
            source = (f"Debian source package {source_package} {source_version}, in the source archive's "
                      f"{rule['source_folder']}/")
        found = component(rule["id"], rule["name"], version, licence, copyright, files,
                          texts, "Organization: Debian", source)
        if rule.get("source_folder"):
            found["source_package"] = {"name": source_package, "version": source_version,
                                       "folder": rule["source_folder"]}
        out.append(found)
    return out


# The Windows folder: Qt, from what the Qt build recorded.
def qt_entries(record):
    base = os.path.join(record, "attribution")
    for folder, _, names in os.walk(base):
        if "qt_attribution.json" not in names:
            continue
        rel = os.path.relpath(folder, base).replace(os.sep, "/")
        with open(os.path.join(folder, "qt_attribution.json"), encoding="utf-8", errors="replace") as f:
            data = json.loads(f.read(), strict=False)
        for entry in data if isinstance(data, list) else [data]:
            yield rel, entry


def windows_components(present, data, record, root):
    names = data["licence_names"]
    with open(os.path.join(record, "built-files.json"), encoding="utf-8") as f:
        built = json.load(f)
    source_files = sorted(os.listdir(os.path.join(record, "source")))
    dsc = next(f for f in source_files if f.endswith(".dsc"))
    dsc_text = read(os.path.join(record, "source", dsc))
    deb_version = re.search(r"^Version: (.+)$", dsc_text, re.M).group(1)
    qt_version = re.match(r"(?:\d+:)?([0-9.]+)", deb_version).group(1)
    qt_files = [f for f in present if matches(f, data["windows"]["qt"])]
    inside = {}  # DLL of the folder -> source files built into it
    for dll in qt_files:
        for key in (f"bin/{dll}", f"plugins/{dll}"):
            if key in built:
                inside[dll] = set(built[key])
        if dll not in inside:
            sys.exit(f"{dll}: the Qt build's record does not know it")
    licences = os.path.join(record, "attribution", "LICENSES")
    out = [component("qt", "Qt (Qt Base: Core, GUI, Widgets and plugins)", qt_version, "LGPL-3.0-only",
                     "Copyright (C) The Qt Company Ltd. and other contributors.", qt_files,
                     {n: read(os.path.join(licences, n)) for n in ("LGPL-3.0-only.txt", "GPL-3.0-only.txt")},
                     "Organization: The Qt Company", f"Debian source package qt6-base {deb_version}")]
    for rel, entry in qt_entries(record):
        named = (entry.get("Files", "") + " " + entry.get("Path", "")).split()
        wanted = [f"{rel}/{n}" for n in named]
        dlls = []
        for dll, files in sorted(inside.items()):
            if wanted:
                hit = any(w in files for w in wanted)
            else:
                hit = any(f.startswith(rel + "/") for f in files)
            if hit:
                dlls.append(dll)
        if not dlls:
            continue
        texts = {}
        for licence_file in [entry["LicenseFile"]] if "LicenseFile" in entry else entry.get("LicenseFiles", []):
            path = os.path.normpath(os.path.join(record, "attribution", rel, licence_file))
            if os.path.isfile(path):
                texts[f"qt-{entry['Id']}-{os.path.basename(path)}"] = read(path)
        licence = spdx_expression(entry.get("LicenseId") or entry.get("License", "NOASSERTION"), names)
        if not texts and licence != "LicenseRef-public-domain":
            sys.exit(f"{rel}/qt_attribution.json: {entry['Id']} names no licence file")
        out.append(component(f"qt-{entry['Id']}", f"{entry['Name']} (in Qt)", entry.get("Version"), licence,
                             entry.get("Copyright", ""), dlls, texts, "Organization: The Qt Company",
                             f"Debian source package qt6-base {deb_version}, {rel}"))
    out += debian_components(data["windows"]["debian"], present, names, root)
    return out


# The web site: the Emscripten run-time, from the link's trace.
def web_components(present, data, trace, root):
    names = data["licence_names"]
    em = data["web"]["emscripten"]
    copyright_path = f"/usr/share/doc/{em['package']}/copyright"
    paragraphs = dep5(copyright_path)
    version = debian_version(em["package"])
    members = {}
    for line in read(trace).splitlines():
        match = re.search(r"/(lib[^/()]*?)(?:-noexcept|-except|-mt)?\.a\(([^)]+)\.o\)\s*$", line)
        if match and match.group(1) in em["archives"]:
            members.setdefault(match.group(1), set()).add(match.group(2))
    # The game's own libraries are its own; every other archive is the run-time's.
    unknown = sorted({m.group(1) for m in re.finditer(r"(?:^|/)(lib[^/()]*?)\.a\(", read(trace), re.M)} -
                     {a for a in em["archives"]} - {a for a in re.findall(r"(?:^|/)(libdorvane_[^/()]*?)\.a\(",
                                                                           read(trace), re.M)})
    unknown = [u for u in unknown if re.sub(r"-(noexcept|except|mt)$", "", u) not in em["archives"]]
    if unknown:
        sys.exit(f"{trace}: the WebAssembly links {', '.join(unknown)}, which data/notices.json does not know")
    groups = {}  # component name -> the source files linked
    for archive, stems in sorted(members.items()):
        rule = em["archives"][archive]
        index = {}
        for folder in rule["folders"]:
            path = os.path.join(em["root"], folder)
            walk = [(os.path.dirname(path), [], [os.path.basename(path)])] if os.path.isfile(path) else os.walk(path)
            for d, _, files in walk:
                for n in files:
                    stem, ext = os.path.splitext(n)
                    if ext in (".c", ".cpp", ".cc", ".S", ".s"):
                        index.setdefault(stem, []).append(os.path.relpath(os.path.join(d, n), em["root"]))
        for stem in sorted(stems):
            if stem not in index:
                sys.exit(f"{archive}.a({stem}.o): no source of it in {', '.join(rule['folders'])}")
            groups.setdefault(rule["name"], set()).update(index[stem])
    wasm, glue = em["wasm"], em["glue"]
    if wasm not in present:
        sys.exit(f"the site has no {wasm}")
    out = []
    for name, sources in sorted(groups.items()) + [("Emscripten's JavaScript run-time", set(glue["sources"]))]:
        text, licence, copyright = dep5_notice(copyright_path, paragraphs, sorted(sources), names)
        cid = "emscripten-" + ("js" if sources == set(glue["sources"]) else
                               [r["id"] for r in em["archives"].values() if r["name"] == name][0])
        texts = {f"{cid}-copyright.txt": text}
        if any(s.startswith("system/lib/libc/musl/") for s in sources):
            texts["musl-COPYRIGHT.txt"] = read(os.path.join(em["root"], "system/lib/libc/musl/COPYRIGHT"))
        texts.update(common_licences(text))
        files = [glue["file"]] if sources == set(glue["sources"]) else [wasm]
        out.append(component(cid, f"{name} (Emscripten {version.split('~')[0]})", version, licence,
                             copyright, files, texts,
                             "Organization: Debian", f"Debian package {em['package']} {version}"))
    out += debian_components(data["web"]["debian"], present, names, root)
    return out


def work_out(kind, root, args):
    data = load_data()
    present = [f for f in files_of(root)]
    own_patterns = data[kind]["own"]
    if kind == "windows":
        found = windows_components(present, data, args.qt_record, root)
    else:
        found = web_components(present, data, args.link_trace, root)
    covered = {f for c in found for f in c["files"]}
    own_files = [f for f in present if matches(f, own_patterns)]
    # A server's compressed copy of a file is that file.
    plain = {f: re.sub(r"\.(gz|br)$", "", f) for f in present}
    stray = [f for f in present if plain[f] not in covered and plain[f] not in own_files
             and not matches(plain[f], own_patterns)]
    return data, found, own_files, stray


def licence_files(components):
    """licenses/NAME for each text; the same text once."""
    by_text, names = {}, {}
    for c in components:
        c["licence_files"] = []
        for name, text in sorted(c["texts"].items()):
            digest = hashlib.sha256(text.encode()).hexdigest()
            if digest not in by_text:
                file = f"licenses/{name}"
                while file in names:
                    file = file.replace(".txt", "-2.txt")
                by_text[digest] = file
                names[file] = text
            if by_text[digest] not in c["licence_files"]:
                c["licence_files"].append(by_text[digest])
    return names


def notices_text(kind, data, components, source_archive):
    own = data["own"]
    lines = [f"Third-party notices: {own['name']} for {'Windows' if kind == 'windows' else 'the web'}", "",
             f"{own['name']} itself is under the {own['license']} licence ({'LICENSE.txt'}), {own['copyright']}.",
             "It carries the software below, each under its own licence; the full texts are in the",
             "folder licenses/ beside this file.", ""]
    if kind == "windows":
        lines += ["Qt is used under the GNU Lesser General Public License version 3 (licenses/LGPL-3.0-only.txt,",
                  "with the GNU GPL version 3 it builds on, licenses/GPL-3.0-only.txt). Its DLLs are",
                  "Qt6*.dll and the plugins in platforms/ and styles/; you may replace them with your own",
                  "build of Qt 6 of the same version, built as the source archive says.",
                  f"The corresponding source is {source_archive}, published with this release: it holds",
                  "the game's source, the exact Debian qt6-base source package that was built",
                  "(qt/source/), the configure options (qt/configure-options.txt) and the script that",
                  "built it (scripts/windows-qt.sh, with cmake/windows-x86_64.cmake)."]
        for c in components:
            if c.get("source_package"):
                s = c["source_package"]
                lines += textwrap.wrap(f"It also holds the Debian {s['name']} source package ({s['folder']}/), "
                                       f"the source of {c['name']}.", 95)
        lines.append("")
    else:
        lines += [f"The game's source is {source_archive}, published with this release.", ""]
    for c in components:
        lines.append(f"== {c['name']}")
        if c["version"]:
            lines.append(f"Version: {c['version']}")
        lines.append(f"In: {' '.join(c['files'])}")
        lines.append(f"Licence: {c['license']}")
        lines.append(f"Licence texts: {' '.join(c['licence_files']) or '(none: its authors put it in the public domain)'}")
        if c["source"]:
            lines.append(f"Source: {c['source']}")
        if c["copyright"]:
            lines.append("Copyright:")
            lines += ["  " + l.strip() for l in c["copyright"].splitlines() if l.strip()]
        lines.append("")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("action", choices=("write", "check", "json"))
    parser.add_argument("kind", choices=("windows", "web"))
    parser.add_argument("root")
    parser.add_argument("--qt-record")
    parser.add_argument("--link-trace")
    parser.add_argument("--source-archive", default="the source archive")
    args = parser.parse_args()
    root = args.root
    data, components, own_files, stray = work_out(args.kind, root, args)
    if stray:
        sys.exit(f"{root}: no notice says what these are: {', '.join(stray)} "
                 "(the game's own files and each component's are in data/notices.json)")
    texts = licence_files(components)
    if args.action == "json":
        for c in components:
            # What a licence with no SPDX identifier says, in the component's own words.
            own = [t for n, t in sorted(c["texts"].items()) if not re.fullmatch(r"[A-Za-z0-9.+-]+\.txt", n)
                   or n.startswith("qt-")] or list(c["texts"].values()) or [c["copyright"]]
            c["extracted"] = {term: own[0] for term in sorted(set(re.findall(r"LicenseRef-[A-Za-z0-9.-]+", c["license"])))}
            del c["texts"]
        json.dump({"components": components, "own": own_files}, sys.stdout, indent=1, sort_keys=True)
        print()
        return
    text = notices_text(args.kind, data, components, args.source_archive)
    if args.action == "write":
        shutil.rmtree(os.path.join(root, "licenses"), ignore_errors=True)  # none left from an earlier build
        # A compressed copy of an earlier build's notices would be served instead: none.
        for stale in (NOTICES, "LICENSE.txt"):
            for ending in (".gz", ".br"):
                if os.path.exists(os.path.join(root, stale + ending)):
                    os.remove(os.path.join(root, stale + ending))
        if not os.path.isfile(os.path.join(root, "LICENSE.txt")):
            with open(os.path.join(SOURCE, data["own"]["license_file"]), encoding="utf-8") as f:
                texts["LICENSE.txt"] = f.read()
        for name, content in texts.items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="\r\n" if args.kind == "windows" else "\n") as f:
                f.write(content)
        with open(os.path.join(root, NOTICES), "w", encoding="utf-8",
                  newline="\r\n" if args.kind == "windows" else "\n") as f:
            f.write(text)
        print(f"{root}: notices of {len(components)} components, {len(texts)} licence files")
        return
    # check: what is there says what it should, and each text is there.
    failures = []
    path = os.path.join(root, NOTICES)
    shown = read(path) if os.path.isfile(path) else ""
    if not shown:
        failures.append(f"no {NOTICES}")
    for c in components:
        if f"== {c['name']}\n" not in shown.replace("\r\n", "\n"):
            failures.append(f"{NOTICES} lacks {c['name']} (in {' '.join(c['files'])})")
        for f in c["licence_files"]:
            if not os.path.isfile(os.path.join(root, f)):
                failures.append(f"{f} is missing ({c['name']})")
    if not os.path.isfile(os.path.join(root, "LICENSE.txt")):
        failures.append("LICENSE.txt is missing")
    if failures:
        sys.exit("\n".join(failures))
    print(f"{root}: every file has its notice ({len(components)} components)")


if __name__ == "__main__":
    main()
