#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
"""Records what went into each library of a Qt build, for the notices.

Reads a configured Qt build folder (its build.ninja) and the source it was
configured from, and writes into OUT:
  built-files.json  for each DLL or plugin the build links, the source files
                    compiled into it (with the static libraries it links) and
                    the files of the source tree they include, as the
                    preprocessor sees them with the build's own settings;
  attribution/      every qt_attribution.json of the source, with the licence
                    files they name, and the source's LICENSES folder.
Usage: qtrecord.py SOURCE_DIR BUILD_DIR OUT
"""
import concurrent.futures
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def parse_ninja(path):
    """Yields (outputs, rule, explicit inputs, implicit inputs, variables) per build statement."""
    with open(path, encoding="utf-8") as f:
        text = f.read().replace("$\n", "")
    statement = None
    for line in text.splitlines():
        if line.startswith("build "):
            if statement:
                yield statement
            head, _, rest = line[6:].partition(": ")
            parts = rest.split(" || ")[0].split(" | ")
            first = [p.replace("$ ", " ").replace("$:", ":") for p in re.split(r"(?<!\$) ", parts[0]) if p]
            implicit = re.split(r"(?<!\$) ", parts[1]) if len(parts) > 1 else []
            statement = (head.split(" | ")[0].split(), first[0], first[1:], [p for p in implicit if p], {})
        elif statement and line.startswith("  ") and " = " in line:
            key, _, value = line.strip().partition(" = ")
            statement[4][key] = value
        elif statement and not line.startswith("  "):
            yield statement
            statement = None
    if statement:
        yield statement


def main():
    source, build, out = (os.path.realpath(a) for a in sys.argv[1:4])
    statements = list(parse_ninja(os.path.join(build, "build.ninja")))
    compiled = {}  # object -> (source file, include folders)
    linked = {}    # library or DLL -> objects and libraries it is made of
    for outputs, rule, explicit, implicit, variables in statements:
        if "_COMPILER__" in rule and explicit:
            flags = shlex.split(variables.get("INCLUDES", ""))
            dirs = [f[2:] if f.startswith("-I") else f for f in flags if f not in ("-isystem",)]
            compiled[outputs[0]] = (explicit[0], [d for d in dirs if d])
        elif "_LINKER__" in rule:
            for output in outputs:
                linked[output] = explicit + implicit

    def members(target, seen):
        for part in linked.get(target, []):
            if part in seen:
                continue
            seen.add(part)
            if part in compiled:
                yield (part,) + compiled[part]
            elif part.endswith(".a") and part in linked:
                yield from members(part, seen)

    def inside(path):
        return path.startswith(source + os.sep)

    def includes(path, dirs, found):
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except OSError:
            return
        for kind, name in INCLUDE.findall(text):
            bases = ([os.path.dirname(path)] if kind == '"' else []) + dirs
            for base in bases:
                candidate = os.path.realpath(os.path.join(base, name))
                if inside(candidate) and os.path.isfile(candidate):
                    if candidate not in found:
                        found.add(candidate)
                        # What the third-party code pulls in is part of it too.
                        if "/3rdparty/" in candidate:
                            includes(candidate, dirs, found)
                    break

    # The compilers' own commands, asked only for what each source includes
    # (-M -MG: headers made during the build count as there).
    commands = {}
    database = subprocess.run(["ninja", "-C", build, "-t", "compdb"], capture_output=True, text=True, check=True)
    for entry in json.loads(database.stdout):
        commands[os.path.normpath(os.path.join(entry["directory"], entry["output"]))] = entry

    def preprocessed(obj):
        entry = commands.get(os.path.normpath(os.path.join(build, obj)))
        if not entry:
            return None
        words, out, skip = shlex.split(entry["command"]), [], 0
        for word in words:
            if skip:
                skip -= 1
            elif word in ("-o", "-MT", "-MF", "-MQ"):
                skip = 1
            elif word not in ("-c", "-MD", "-MMD"):
                out.append(word)
        result = subprocess.run(out + ["-M", "-MG"], cwd=entry["directory"], capture_output=True, text=True)
        if result.returncode != 0:
            return None
        deps = result.stdout.replace("\\\n", " ").partition(":")[2].split()
        return {os.path.realpath(os.path.join(entry["directory"], d)) for d in deps}

    # After a build, ninja already knows what each object included.
    known = {}
    listed = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True)
    current = None
    for line in listed.stdout.splitlines():
        if line and not line.startswith(" ") and ": #deps" in line:
            obj = os.path.normpath(os.path.join(build, line.split(": #deps")[0]))
            current = known.setdefault(obj, set()) if "(VALID)" in line else None
        elif line.strip() and current is not None:
            current.add(os.path.realpath(os.path.join(build, line.strip())))

    def included(obj):
        return known.get(os.path.normpath(os.path.join(build, obj))) or preprocessed(obj)

    wanted = {}
    for target in linked:
        if target.endswith(".dll"):
            wanted[target] = list(members(target, set()))
    objects = sorted({obj for parts in wanted.values() for obj, _, _ in parts})
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        deps = dict(zip(objects, pool.map(included, objects)))

    record = {}
    for target, parts in sorted(wanted.items()):
        files = set()
        for obj, src, dirs in parts:
            src = os.path.realpath(os.path.join(build, src))
            if not inside(src):
                continue
            files.add(src)
            if deps[obj] is not None:
                files.update(d for d in deps[obj] if inside(d))
            else:  # what the preprocessor could not read, read by eye
                includes(src, [os.path.realpath(os.path.join(build, d)) for d in dirs], files)
        record[target] = sorted(os.path.relpath(f, source) for f in files)

    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "built-files.json"), "w", encoding="utf-8") as f:
        json.dump(record, f, indent=1, sort_keys=True)
        f.write("\n")
    attribution = os.path.join(out, "attribution")
    shutil.rmtree(attribution, ignore_errors=True)
    for folder, _, names in os.walk(source):
        if "qt_attribution.json" not in names:
            continue
        rel = os.path.relpath(folder, source)
        os.makedirs(os.path.join(attribution, rel), exist_ok=True)
        shutil.copy(os.path.join(folder, "qt_attribution.json"), os.path.join(attribution, rel))
        with open(os.path.join(folder, "qt_attribution.json"), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for licence in re.findall(r'"LicenseFiles?"\s*:\s*(\[[^\]]*\]|"[^"]*")', text):
            for name in re.findall(r'"([^"]+)"', licence):
                path = os.path.normpath(os.path.join(folder, name))
                if os.path.isfile(path) and inside(path):
                    target = os.path.join(attribution, os.path.relpath(path, source))
                    os.makedirs(os.path.dirname(target), exist_ok=True)
                    shutil.copy(path, target)
    shutil.copytree(os.path.join(source, "LICENSES"), os.path.join(attribution, "LICENSES"))


if __name__ == "__main__":
    main()
