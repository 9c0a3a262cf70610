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

# Each process's user + system CPU from wait4, the programs alternating.
PYTHONPATH="$(dirname "$0")" python3 - "$vezes" "$cli" "$minima" "${ponto[@]}" <<'FIM'
import os, statistics, subprocess, sys
from cpu_processo import cpu_ms
vezes, cli, minima, ponto = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4:]
cpu = cpu_ms
medidas = {cli: [], minima: []}
for _ in range(vezes):
    medidas[cli].append(cpu([cli] + ponto))
    medidas[minima].append(cpu([minima]))
def bibliotecas(argv):
    r = subprocess.run(argv, env=dict(os.environ, LD_DEBUG="libs"), stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, text=True)
    return r.stderr.count("calling init:")
for nome, argv in (("pexal-cli ponto (1 ponto)", [cli] + ponto), ("programa mínimo", [minima])):
    ms = medidas[argv[0]]
    print(f"{nome:26}: CPU por processo {statistics.mean(ms):.2f} ms "
          f"(mediana {statistics.median(ms):.2f}), {bibliotecas(argv)} bibliotecas")
print(f"({vezes} processos de cada, alternados; CPU de usuário + sistema)")
FIM
