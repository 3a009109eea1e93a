#!/bin/sh
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Runs a link whose linker traces its inputs (-Wl,--trace) and keeps that list,
# which the notices read, instead of showing it. Usage: linktrace.sh FILE COMMAND...
trace=$1
shift
"$@" >"$trace.new" || { status=$?; cat "$trace.new"; exit $status; }
mv "$trace.new" "$trace"
