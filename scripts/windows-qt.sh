#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Builds the Qt that the Windows game and its tests need (Core, Gui, Widgets,
# Test, the windows and offscreen platforms) from Debian's own qt6-base source
# with Debian's mingw-w64, and prints the folder it is in. The build is kept in
# a cache folder named for what went into it, so the next run only prints it.
# Usage: scripts/windows-qt.sh        (build if needed, print the folder)
#        JOBS=4 scripts/windows-qt.sh (how many compilers run at once)
#        DORVANE_QT_SOURCE=qt/source scripts/windows-qt.sh  (from the Debian source
#            package in that folder, as a release's source archive has it, not apt)
set -euo pipefail
# Read whole before it runs: the checkout may change while it does.
{
root="$(cd "$(dirname "$0")/.." && pwd)"
toolchain="$root/cmake/windows-x86_64.cmake"
jobs="${JOBS:-$(nproc)}"

# Everything the game doesn't use stays out: the build is smaller and faster, and so
# is the zip. Bundled third-party parts, so the DLLs need nothing from the system.
settings=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_icu=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_zstd=OFF -DFEATURE_glib=OFF
    # The game looks up no file types; and the database Qt would carry is gzipped with
    # the time of the build in it.
    -DFEATURE_mimetype_database=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_doubleconversion=OFF
    # Debian's source leaves out the tablet header the windows platform needs for
    # tablet events; the offscreen platform needs FreeType on Windows.
    -DFEATURE_tabletevent=OFF -DFEATURE_freetype=ON
    # FEATURE_opengl=OFF alone leaves dynamic OpenGL on, which doesn't compile.
    -DFEATURE_opengl=OFF -DINPUT_opengl=no
    -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--no-insert-timestamp
    -DCMAKE_EXE_LINKER_FLAGS=-Wl,--no-insert-timestamp
    -DCMAKE_MODULE_LINKER_FLAGS=-Wl,--no-insert-timestamp
)

# The host's Qt tools must be the same version as the Windows Qt.
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
compiler="$(x86_64-w64-mingw32-g++-posix --version | head -n 1)"
key="$(printf '%s\n' "$qt_version" "$compiler" "${settings[@]}" | cat - "$toolchain" \
       | sha256sum | cut -c 1-12)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/dorvane"
prefix="$cache/qt6-windows-${qt_version%%+*}-$key"
# Beside the build, for its notices and its corresponding source: the Debian
# source it was built from, the settings, and what went into each library.
record="$prefix/share/dorvane"
if [ -f "$prefix/.complete" ] && [ -f "$record/.complete" ]; then
    echo "$prefix"
    exit 0
fi
# A second build of the same Qt (another checkout, a test run in a fresh root sharing
# this cache) waits for the first and then finds it made.
mkdir -p "$cache"
exec 9>"$cache/.qt6-windows-$key.lock"
if ! flock -n 9; then
    echo "Waiting for another build of the Windows Qt into $prefix" >&2
    flock 9
fi
if [ -f "$prefix/.complete" ] && [ -f "$record/.complete" ]; then
    echo "$prefix"
    exit 0
fi

apt=(apt-get -q -o DPkg::Lock::Timeout=900)

if [ -z "${DORVANE_QT_SOURCE:-}" ]; then
    "$root/scripts/deb-src.sh" qt6-base
fi

work="$cache/qt6-windows-build-$key"
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
if [ -n "${DORVANE_QT_SOURCE:-}" ]; then
    # The source a release's source archive carries (its qt/source folder).
    cp "$DORVANE_QT_SOURCE"/qt6-base_* "$work/"
    (cd "$work" && dpkg-source -x qt6-base_*.dsc >&2)
else
    (cd "$work" && "${apt[@]}" source --only-source "qt6-base=$qt_version" >&2)
fi
source_dir="$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)"
neutral_prefix=/usr/local/qt6-windows
path_maps=("-ffile-prefix-map=$source_dir/=qt6-base/" "-ffile-prefix-map=$work/build/=build/"
           "-ffile-prefix-map=$prefix/=$neutral_prefix/")

# The same DLLs from every machine: no link times, and no folder of this machine
# inside them. The sources and the build are known by names of their own, and Qt
# is configured for a fixed prefix and installed into the cache by --prefix (its
# CMake files and its plugins find each other relative to where they are).
configure() {
    cmake -G Ninja -S "$source_dir" -B "$work/build" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$neutral_prefix" \
        "-DCMAKE_C_FLAGS=${path_maps[*]}" "-DCMAKE_CXX_FLAGS=${path_maps[*]}" \
        "${settings[@]}"
}
if [ ! -f "$prefix/.complete" ]; then
    {
        echo "Building the Windows Qt into $prefix with $jobs jobs"
        configure
        cmake --build "$work/build" --parallel "$jobs"
        rm -rf "$prefix"
        cmake --install "$work/build" --prefix "$prefix"
    } >&2
    touch "$prefix/.complete"
else
    # A build from before the record was kept: configuring again tells the same.
    echo "Recording how the Windows Qt in $prefix was built" >&2
    configure >&2
fi
rm -rf "$record"
mkdir -p "$record/source"
cp "$work"/qt6-base_* "$record/source/"
{
    echo "# Configured with: cmake -G Ninja -S qt6-base-* -B build -DCMAKE_TOOLCHAIN_FILE=windows-x86_64.cmake \\"
    echo "#     -DCMAKE_INSTALL_PREFIX=$neutral_prefix, -ffile-prefix-map=<source>/=qt6-base/ and"
    echo "#     -ffile-prefix-map=<build>/=build/ in CMAKE_C_FLAGS and CMAKE_CXX_FLAGS, and these settings,"
    echo "#     then cmake --build and cmake --install --prefix <folder>;"
    echo "# cmake/windows-x86_64.cmake and scripts/windows-qt.sh are in the game's source archive."
    echo "# Debian's qt6-base: $qt_version; compiler: $compiler"
    printf '%s\n' "${settings[@]}"
} >"$record/configure-options.txt"
python3 "$root/tools/qtrecord.py" "$source_dir" "$work/build" "$record" >&2
touch "$record/.complete"
echo "$prefix"
exit
}
