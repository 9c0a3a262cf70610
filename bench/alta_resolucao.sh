#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The degree-133 model (wmmhr2025) through whole pexal-cli runs, wall time,
# each run N times (median, minimum):
#   - lote of 100,000 points over Brazil, file to file, on 1 and on 2 cores;
#   - grade of Brazil (-34..6, -74..-34) at 1' (2,401 x 2,401 nodes) with its
#     isogonic lines (GeoPackage).
# Start-up and model loading are inside the times, as a user meets them.
#
#   bench/alta_resolucao.sh [-n N] [PASTA_DO_BUILD]   (default build/release, N 3)
set -euo pipefail

vezes=3
while getopts "n:" opcao; do
    case $opcao in
    n) vezes=$OPTARG ;;
    *) echo "uso: $0 [-n N] [PASTA_DO_BUILD]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
build=${1:-"$(dirname "$0")/../build/release"}
cli=$build/pexal-cli
[[ -x $cli ]] || { echo "$0: $cli não é um programa" >&2; exit 2; }
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT

# Points as the batch's packed degrees (ggg,mmss), the same every run.
python3 - "$pasta/pontos.txt" <<'FIM'
import random, sys
random.seed(1)
def compacto(menor, maior):
    v = random.uniform(menor, maior)
    sinal, v = ("-" if v < 0 else ""), abs(v)
    graus = int(v); minutos = int((v - graus) * 60)
    segundos = int(((v - graus) * 60 - minutos) * 60)
    return f"{sinal}{graus},{minutos:02d}{segundos:02d}"
with open(sys.argv[1], "w", newline="") as arquivo:
    for _ in range(100000):
        arquivo.write(f"{compacto(-33, 5)};{compacto(-73, -35)};{random.randint(0, 2000)}\r\n")
FIM

# Prints the median and minimum seconds of `vezes` runs of the command.
mede() {
    local nome=$1
    shift
    local tempos=()
    for ((i = 0; i < vezes; i++)); do
        local inicio fim
        inicio=$(date +%s.%N)
        "$@" >/dev/null
        fim=$(date +%s.%N)
        tempos+=("$(awk -v a="$inicio" -v b="$fim" 'BEGIN {print b - a}')")
    done
    printf '%s\n' "${tempos[@]}" | sort -n | awk -v nome="$nome" \
        '{t[NR] = $1} END {printf "%-44s mediana %.2f s, mínimo %.2f s (%d vezes)\n",
                           nome, t[int((NR + 1) / 2)], t[1], NR}'
}

for nucleos in 1 2; do
    mede "lote 100.000 pontos, $nucleos núcleo(s)" "$cli" lote "$pasta/pontos.txt" \
        "$pasta/saida.txt" --formato compacto --sem-cabecalho --modelo wmmhr2025 \
        --data 16/12/2026 --nucleos "$nucleos" --forcar
done
mede "grade do Brasil a 1' com as isógonas" "$cli" grade --area -34 -74 6 -34 \
    --passo 0,0166666666666667 --modelo wmmhr2025 --data 16/12/2026 \
    --saida "$pasta/grade.tif" --isogonas "$pasta/isogonas.gpkg" --forcar
