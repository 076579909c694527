#!/bin/sh
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# keep-link-trace.sh FILE LINK-COMMAND...: runs the link with its standard output, where the
# linker's --trace writes every object and archive member it takes, into FILE.
file=$1
shift
exec "$@" >"$file"
