#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# A distributor's build: the source as `git archive` gives it (as a release's source
# archive or a distribution's tarball has it, with no git), configured with CMake's
# default generator into a folder inside the tree, built, and the quick tests run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Uncommitted changes too, when there are any: a stash of them (which needs a name, a
# new machine's git has none, and an index that knows the files as they are now).
git update-index -q --refresh || true
tree=$(git -c user.name=Dorvane -c user.email=dorvane@localhost stash create)
git archive --format=tar "${tree:-HEAD}" | tar -C "$work" -xf -
cd "$work"
echo "== A distributor's build in $work/build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --output-on-failure --no-tests=error --timeout 300 --label-exclude 'monkey|package'
