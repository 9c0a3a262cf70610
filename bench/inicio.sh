#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time of the window program: starts the real pexal N times and reports
# the milliseconds from exec to the first paint of the main window (median,
# minimum, maximum). The program prints that time itself and quits
# (PEXAL_SAIR_APOS_PINTAR=1); the launcher's clock just before exec goes in
# PEXAL_INICIO_NS.
#
#   bench/inicio.sh [-n N] [-p offscreen|xcb] [PROGRAMA]
#
# PROGRAMA defaults to build/release/pexal. With -p xcb the window goes to the
# X display in DISPLAY (an Xvfb server, say). Settings and model folders are
# temporary ones, so the user's own choices do not count.
set -euo pipefail

vezes=20
plataforma=offscreen
while getopts "n:p:" opcao; do
    case $opcao in
    n) vezes=$OPTARG ;;
    p) plataforma=$OPTARG ;;
    *) echo "uso: $0 [-n N] [-p offscreen|xcb] [PROGRAMA]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
programa=${1:-"$(dirname "$0")/../build/release/pexal"}
[[ -x $programa ]] || { echo "$0: $programa não é um programa" >&2; exit 2; }

pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
export XDG_CONFIG_HOME=$pasta/config XDG_DATA_HOME=$pasta/dados
export QT_QPA_PLATFORM=$plataforma PEXAL_SAIR_APOS_PINTAR=1

tempos=()
for ((i = 0; i < vezes; i++)); do
    ms=$(PEXAL_INICIO_NS=$(date +%s%N) "$programa" 2>/dev/null)
    [[ $ms =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "$0: resposta inesperada: '$ms'" >&2; exit 1; }
    tempos+=("$ms")
done

printf '%s\n' "${tempos[@]}" | sort -g | awk -v programa="$programa" '
    { t[NR] = $1 }
    END {
        mediana = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
        printf "%s: %d inícios, até a primeira pintura (ms): mediana %.1f, mínimo %.1f, máximo %.1f\n",
               programa, NR, mediana, t[1], t[NR]
    }'
