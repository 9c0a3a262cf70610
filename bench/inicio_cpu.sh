#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU time (user + system, from wait4) of the window program's start up to its
# first paint, against a bare Qt Widgets window that quits after its first
# paint (pexal_bench_janela_vazia), alternating, N starts each, same run.
#
#   bench/inicio_cpu.sh [-n N] [-p offscreen|xcb] [PASTA_DO_BUILD]   (default N 20, offscreen)
set -euo pipefail

vezes=20
plataforma=offscreen
while getopts "n:p:" opcao; do
    case $opcao in
    n) vezes=$OPTARG ;;
    p) plataforma=$OPTARG ;;
    *) echo "uso: $0 [-n N] [-p offscreen|xcb] [PASTA_DO_BUILD]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
build=${1:-"$(dirname "$0")/../build/release"}
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
export XDG_CONFIG_HOME=$pasta/config XDG_DATA_HOME=$pasta/dados
export QT_QPA_PLATFORM=$plataforma PEXAL_SAIR_APOS_PINTAR=1 PEXAL_INICIO_NS=0

PYTHONPATH="$(dirname "$0")" python3 - "$vezes" "$build/pexal" "$build/pexal_bench_janela_vazia" <<'FIM'
import os, statistics, sys
from cpu_processo import cpu_ms
vezes, pexal, vazia = int(sys.argv[1]), sys.argv[2], sys.argv[3]
def cpu(programa):
    return cpu_ms([programa], silencia_erros=True)
medidas = {pexal: [], vazia: []}
for _ in range(vezes):
    for p in (pexal, vazia):
        medidas[p].append(cpu(p))
for nome, p in (("pexal", pexal), ("janela Qt vazia", vazia)):
    ms = medidas[p]
    print(f"{nome:16}: CPU até a primeira pintura {statistics.mean(ms):.1f} ms (mediana {statistics.median(ms):.1f})")
razao = statistics.median(medidas[pexal]) / statistics.median(medidas[vazia])
print(f"razão das medianas: {razao:.2f} ({vezes} inícios de cada, alternados)")
FIM
