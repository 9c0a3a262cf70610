#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the cross-build under wine. Wine does not hand
# the environment's QT_* variables to Windows programs (QT_QPA_PLATFORM,
# QT_SCALE_FACTOR of the window tests); they go in through cmd's "set".
# Usage: wine-qt.sh WINE PROGRAM [ARGUMENT...]; the program's path, the
# arguments and the values hold no blanks or quotes (wine would escape them).
wine=$1
shift
variaveis=$(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p')
[ -n "$variaveis" ] || exec "$wine" "$@"
linha=""
for nome in $variaveis; do
    eval "valor=\${$nome}"
    linha="${linha}set $nome=$valor&&"
done
programa=$(winepath -w "$1")
shift
exec "$wine" cmd /c "$linha$programa $*"
