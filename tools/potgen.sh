#!/bin/sh
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Writes the catalogue's template: every word a player meets, from the sources.
# Usage: tools/potgen.sh SOURCE_DIR OUT_POT
# The core's C++ marks its words with translate() and translatePlural(); the
# layout's strings are the player's unless notr; the page's script and the
# page's generator mark theirs with translate() and N_(); the desktop entry and
# the AppStream file are read by their own rules.
set -eu
src=$1
out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$src"
common="--force-po --from-code=UTF-8 --add-comments=TRANSLATORS: --no-wrap --add-location=file"
xgettext $common -C -k --keyword=translate --keyword=translatePlural:1,2 -o "$work/core.pot" core/*.h core/*.cpp
xgettext $common --its=po/its/layout.its -o "$work/layout.pot" ui/U_Dorvane.ui
xgettext $common -L JavaScript -k --keyword=translate -o "$work/page.pot" web/dorvane.js
xgettext $common -L Python -k --keyword=N_ -o "$work/generator.pot" tools/uigen.py
xgettext $common -L Desktop -k --keyword=GenericName --keyword=Comment --keyword=Keywords \
    -o "$work/desktop.pot" data/dorvane.desktop.in
xgettext $common --its=po/its/metainfo.its -o "$work/metainfo.pot" data/dorvane.metainfo.xml.in
# One template, with no date in it: the same sources give the same bytes.
msgcat --no-wrap --use-first "$work"/core.pot "$work"/layout.pot "$work"/page.pot "$work"/generator.pot \
    "$work"/desktop.pot "$work"/metainfo.pot -o "$work/all.pot"
sed -e '1,4d' -e '/^"POT-Creation-Date:/d' \
    -e 's/^"Project-Id-Version: PACKAGE VERSION\\n"$/"Project-Id-Version: Dorvane\\n"/' \
    -e 's/^"Content-Type: text\/plain; charset=CHARSET\\n"$/"Content-Type: text\/plain; charset=UTF-8\\n"/' \
    "$work/all.pot" > "$work/body.pot"
tag=SPDX  # split, so that the licence check reads this script's own header alone
{
    echo "# The words of Dorvane that a player meets: the template of every language (tools/potgen.sh)."
    echo "# $tag-FileCopyrightText: 2026 Dorvane Games"
    echo "# $tag-License-Identifier: MIT"
    cat "$work/body.pot"
} > "$out"
