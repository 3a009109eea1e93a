#!/bin/sh
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# The catalogue as translators get it: the template holds every word the
# sources mark (made again and compared), and each language of LINGUAS is
# whole, its formats and plural forms as gettext checks them.
# Usage: check.sh SOURCE_DIR
set -eu
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
"$src/tools/potgen.sh" "$src" "$work/dorvane.pot"
if ! diff -u "$src/po/dorvane.pot" "$work/dorvane.pot"; then
    echo "FAIL: po/dorvane.pot is not what the sources mark: run tools/potgen.sh . po/dorvane.pot, then msgmerge each language"
    status=1
fi
for language in $(grep -v '^#' "$src/po/LINGUAS"); do
    po=$src/po/$language.po
    if ! msgfmt --check --output-file=/dev/null "$po"; then
        echo "FAIL: $language: gettext refuses it"
        status=1
    elif ! msgcmp "$po" "$work/dorvane.pot"; then
        echo "FAIL: $language: a word of the template is missing or untranslated"
        status=1
    elif [ -n "$(msgattrib --only-fuzzy --no-obsolete "$po")" ]; then
        echo "FAIL: $language: fuzzy translations"
        status=1
    else
        echo "ok: $language"
    fi
done
exit $status
