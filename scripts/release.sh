#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Makes every artefact of a release into dist/: the Debian package, the Windows
# zip and installer, the web site as a tarball, the source archive (the game's
# source, the Debian source of the Windows Qt with its settings), their SPDX
# 2.3 SBOM, checked, and SHA256SUMS. Everything is dated SOURCE_DATE_EPOCH, the
# last commit's time, so the same commit gives the same bytes.
# Usage: scripts/release.sh          (from a clean checkout: what is released is a commit)
#        scripts/release.sh --check  (the release made twice in two fresh clones, compared)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

if [ "${1:-}" = "--check" ]; then
    work=$(mktemp -d /tmp/dorvane-release-check.XXXXXXXX)
    trap 'rm -rf "$work"' EXIT
    # Two folders of different names and depths: nothing of the path may show.
    first=$work/one second=$work/another/folder/two
    commit=$(git rev-parse HEAD)
    for clone in "$first" "$second"; do
        git clone -q --no-hardlinks "$root" "$clone"
        git -C "$clone" checkout -q "$commit"
        echo "== releasing in $clone"
        "$clone/scripts/release.sh" >"$clone.log" 2>&1 || { tail -n 50 "$clone.log"; exit 1; }
    done
    mkdir -p dist
    report=dist/reproducibility.txt
    differ=0
    : >"$report"
    for file in $(cd "$first/dist" && ls); do
        size=$(stat -c %s "$first/dist/$file")
        if cmp -s "$first/dist/$file" "$second/dist/$file"; then
            echo "same       $file ($size bytes)" | tee -a "$report"
        else
            differ=$((differ + 1))
            echo "DIFFERENT  $file ($size and $(stat -c %s "$second/dist/$file") bytes)" | tee -a "$report"
            diffoscope --text "dist/diffoscope-$file.txt" --max-report-size 2000000 --exclude-directory-metadata=yes \
                "$first/dist/$file" "$second/dist/$file" >/dev/null 2>&1 || true
            echo "           why: dist/diffoscope-$file.txt" | tee -a "$report"
        fi
    done
    [ $differ -eq 0 ] || { echo "$differ artefacts differ"; exit 1; }
    echo "both releases are the same, byte for byte"
    exit 0
fi

scripts/setup.sh release
if [ -n "$(git status --porcelain --untracked-files=normal)" ]; then
    echo "The checkout has changes: a release is made from a commit (commit or clean them first)." >&2
    git status --short >&2
    exit 1
fi
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
arch=$(dpkg --print-architecture)
# Fresh build folders of their own: what a build made earlier, at another time or
# without SOURCE_DATE_EPOCH (Qt's resource compiler stores times), stays out.
rm -rf dist build/release-package build/release-windows build/release-emscripten
mkdir -p dist
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# A setting of a configured build, as its cache holds it.
cached() {  # cached NAME BUILD_FOLDER
    sed -n "s/^$1:[A-Z]*=//p" "$2/CMakeCache.txt"
}
# Archives whose members are sorted and dated alike, owned by nobody in particular.
pack() {  # pack OUTPUT FOLDER NAME: FOLDER/NAME as a tar compressed after OUTPUT's ending
    local out=$1 dir=$2 name=$3 compress
    case "$out" in *.tar.gz) compress=(gzip -9n) ;; *.tar.xz) compress=(xz -6e -T1) ;; esac
    tar --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner --format=gnu \
        --mode='u+rw,go+r,go-w,a+X' -C "$dir" -cf - "$name" | "${compress[@]}" >"$out"
}

echo "== the Debian package"
cmake --preset package -B build/release-package
version=$(cached CMAKE_PROJECT_VERSION build/release-package)
cmake --build build/release-package
(cd build/release-package && cpack -G DEB)
cp "build/release-package/dorvane_${version}_$arch.deb" dist/

echo "== the Windows zip and installer"
scripts/setup.sh windows
DORVANE_WINDOWS_QT="$(scripts/windows-qt.sh)"
export DORVANE_WINDOWS_QT
cmake --preset windows -B build/release-windows
cmake --build build/release-windows --target dorvane
(cd build/release-windows && cpack -C Release)
cp "build/release-windows/dorvane-$version-win64.zip" "build/release-windows/dorvane-$version-win64.exe" dist/
qt_record=$(cached DORVANE_WINDOWS_QT_RECORD build/release-windows)

echo "== the web site"
scripts/setup.sh web
# The page's script is minified by terser at the version in tests/web's lockfile.
(cd tests/web && npm ci --ignore-scripts --no-audit --no-fund >/dev/null)
cmake --preset emscripten -B build/release-emscripten
# Emscripten's optimiser finds its modules where the emscripten preset's environment says.
NODE_PATH=/usr/share/nodejs cmake --build build/release-emscripten --target dorvane_site
pack "dist/dorvane-$version-web.tar.gz" build/release-emscripten site

echo "== the source archive"
# The game's source at this commit, and what rebuilds the Windows Qt: Debian's
# qt6-base source as it was built, the settings, and what went into each DLL.
src=$stage/dorvane-$version
mkdir -p "$src"
git archive --format=tar HEAD | tar -x -C "$src"
mkdir -p "$src/qt"
cp -r "$qt_record/source" "$qt_record/configure-options.txt" "$qt_record/built-files.json" "$src/qt/"
cat >"$src/qt/README.txt" <<EOF
The Windows Qt that dorvane-$version-win64 carries was built from source/ (Debian's
qt6-base source package: dpkg-source -x source/*.dsc unpacks it) with the settings
in configure-options.txt, by scripts/windows-qt.sh with cmake/windows-x86_64.cmake
(both in this archive). built-files.json lists the source files built into each DLL.
On Debian 12 with scripts/setup.sh windows, this rebuilds it from this folder:
    DORVANE_QT_SOURCE=qt/source scripts/windows-qt.sh
To relink the game with a Qt of your own (changed or not), build it the same way
and put its DLLs in place of those in the game's folder, or build the game against
it (docs/DEVELOPING.md, "Building for Windows").
EOF
# What else the Windows folder carries from Debian under a licence that asks
# for its source (Qt's translations, under the GPL): each Debian source
# package, as its notice names it, in the folder the notice says.
unzip -q "dist/dorvane-$version-win64.zip" -d "$stage/zip"
python3 tools/notices.py json windows "$stage/zip/dorvane-$version-win64" --qt-record "$qt_record" >"$stage/windows.json"
python3 - "$stage/windows.json" >"$stage/debian-sources.txt" <<'EOF'
import json, sys
with open(sys.argv[1], encoding="utf-8") as f:
    for c in json.load(f)["components"]:
        if c.get("source_package"):
            print(c["source_package"]["name"], c["source_package"]["version"], c["source_package"]["folder"], c["name"])
EOF
while read -r package package_version folder _; do
    mkdir -p "$src/$folder"
    scripts/deb-src.sh "$package" </dev/null
    (cd "$src/$folder" && apt-get source -q --download-only "$package=$package_version" </dev/null >/dev/null)
    ls "$src/$folder"/*.dsc >/dev/null || { echo "apt-get source brought no $package $package_version" >&2; exit 1; }
    cat >>"$src/qt/README.txt" <<EOF
${folder#qt/}/ holds Debian's $package source package, $package_version, the source of
what the game's folder carries from it (dpkg-source -x ${folder#qt/}/*.dsc unpacks it).
EOF
done <"$stage/debian-sources.txt"
pack "dist/dorvane-$version-source.tar.xz" "$stage" "dorvane-$version"

echo "== the SBOM"
python3 tools/notices.py json web build/release-emscripten/site \
    --link-trace build/release-emscripten/web/dorvane_web.linked.txt >"$stage/web.json"
qt_source=$(sed -n 's/^Version: //p' "$qt_record"/source/*.dsc)
python3 - "$qt_source" "dorvane-$version" "$stage/debian-sources.txt" >"$stage/source.json" <<'EOF'
import json, sys
qt_source, top, listed = sys.argv[1:]
def source(name, version, folder, what):
    return {"id": f"{name}-source", "name": f"{name}, Debian's source package of {what}", "version": version,
            "license": "NOASSERTION", "copyright": "NOASSERTION", "extracted": {}, "files": [f"{top}/{folder}/"],
            "licence_files": [], "supplier": "Organization: Debian", "source": f"Debian source package {name} {version}"}
components = [source("qt6-base", qt_source, "qt/source", "Qt Base")]
with open(listed, encoding="utf-8") as f:
    for line in f:
        name, version, folder, what = line.rstrip("\n").split(" ", 3)
        components.append(source(name, version, folder, what))
json.dump({"components": components}, sys.stdout)
EOF
address=$(cached DORVANE_WEB_ADDRESS build/release-package)
sbom=dist/dorvane-$version.spdx.json
# The installer holds the zip's files; the source archive, Qt's source.
developer=$(cached DORVANE_DEVELOPER_NAME build/release-package)
python3 tools/sbom.py "$sbom" Dorvane "$version" "$address" "$developer" \
    "dorvane_${version}_$arch.deb=-" \
    "dorvane-$version-win64.zip=$stage/windows.json" "dorvane-$version-win64.exe=$stage/windows.json" \
    "dorvane-$version-web.tar.gz=$stage/web.json" "dorvane-$version-source.tar.xz=$stage/source.json"
(cd tests/release && npm ci --ignore-scripts --no-audit --no-fund >/dev/null)
node tests/release/validate-sbom.mjs "$sbom"

(cd dist && sha256sum -- * >SHA256SUMS)
echo "== dist/"
(cd dist && ls -l --time-style=+ | sed 1d | awk '{print $5, $6}')
