#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU time per process of `pexal-cli ponto` for one point against a C++
# program that only prints a line (pexal_bench_linha, same flags), in the same
# run, alternating, N processes each; and the shared libraries each loads.
#
#   bench/custo_cli.sh [-n N] [PASTA_DO_BUILD]      (default build/release, N 200)
set -euo pipefail

vezes=200
while getopts "n:" opcao; do
    case $opcao in
    n) vezes=$OPTARG ;;
    *) echo "uso: $0 [-n N] [PASTA_DO_BUILD]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
build=${1:-"$(dirname "$0")/../build/release"}
cli=$build/pexal-cli
minima=$build/pexal_bench_linha
for programa in "$cli" "$minima"; do
    [[ -x $programa ]] || { echo "$0: $programa não é um programa" >&2; exit 2; }
done
ponto=(ponto --lat -23,30 --lon -46,36 --data 16/12/2026)

# User + system CPU seconds of the children of one subshell running `vezes` times.
cpu() {
    local antes depois
    antes=$(awk '{print $16 + $17}' /proc/$BASHPID/stat)
    for ((i = 0; i < vezes; i++)); do "$@" >/dev/null; done
    depois=$(awk '{print $16 + $17}' /proc/$BASHPID/stat)
    echo $((depois - antes))
}

tique=$(getconf CLK_TCK)
total_cli=0 total_minima=0
# Alternate in rounds of 10 so that a busy spell of the machine hits both.
rodadas=$((vezes / 10)); vezes=10
for ((r = 0; r < rodadas; r++)); do
    total_cli=$((total_cli + $(cpu "$cli" "${ponto[@]}")))
    total_minima=$((total_minima + $(cpu "$minima")))
done
processos=$((rodadas * vezes))
bibliotecas() { LD_DEBUG=libs "$@" 2>&1 >/dev/null | grep -c 'calling init:' || true; }
awk -v c="$total_cli" -v m="$total_minima" -v n="$processos" -v t="$tique" \
    -v bc="$(bibliotecas "$cli" "${ponto[@]}")" -v bm="$(bibliotecas "$minima")" 'BEGIN {
    printf "pexal-cli ponto (1 ponto): %.2f ms de CPU por processo, %d bibliotecas\n", c * 1000 / t / n, bc
    printf "programa mínimo:           %.2f ms de CPU por processo, %d bibliotecas\n", m * 1000 / t / n, bm
    printf "(%d processos de cada, CPU de usuário + sistema)\n", n
}'
