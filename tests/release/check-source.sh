#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Every file of the source says its licence (reuse lint), and the README and docs/ name
# the release CHANGELOG.md says is the newest.
# Usage: check-source.sh SOURCE_DIR VERSION [BUILD_DIR]
set -euo pipefail
cd "$1"
version=$2
build=${3:-}
failures=0

# The project's own files, whether the source is a clone or an unpacked archive with
# a build folder inside it: what git would track (.gitignore read either way), less
# the build folder, linted in a copy of their own.
own=$(mktemp -d)
trap 'rm -rf "$own"' EXIT
listed() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z --cached --others --exclude-standard
    else
        git init -q --bare "$own/.index"
        git --git-dir="$own/.index" --work-tree=. ls-files -z --others --exclude-standard
    fi
}
inside=
if [ -n "$build" ] && [ "${build#"$PWD"/}" != "$build" ]; then
    inside=${build#"$PWD"/}/
fi
listed | while IFS= read -r -d '' f; do
    # What is listed but gone (deleted, not yet committed) has nothing to lint.
    if [ -f "$f" ] && { [ -z "$inside" ] || [ "${f#"$inside"}" = "$f" ]; }; then
        printf '%s\0' "$f"
    fi
done >"$own/files"
mkdir "$own/source"
if ! copied=$(tar --null --no-recursion -T "$own/files" -cf - 2>&1 >"$own/files.tar") ||
   ! tar -C "$own/source" -xf "$own/files.tar"; then
    echo "FAIL: the project's files could not be copied to be linted: $copied"
    exit 1
fi
rm -rf "$own/.index" "$own/files.tar"
if ! out=$(cd "$own/source" && reuse lint 2>&1); then
    echo "$out" | sed -n '/^# /,$p' | sed "s|$own/source/||"
    echo "FAIL: reuse lint (a new file: reuse annotate --copyright 'Dorvane Games' --license MIT FILE)"
    failures=$((failures + 1))
fi
# The file names the README and docs/ give for the packages carry the version.
stale=$(grep -HnoE 'dorvane[_-][0-9]+\.[0-9]+\.[0-9]+' README.md docs/*.md | grep -v "dorvane[_-]$version\$" || true)
if [ -n "$stale" ]; then
    echo "FAIL: the README or docs/ name another version than $version (CHANGELOG.md): $stale"
    failures=$((failures + 1))
fi
[ $failures -eq 0 ] || exit 1
echo "every file has its licence; the README and docs/ name $version"
