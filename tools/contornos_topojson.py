#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Country outlines of South America and its neighbours for the map window.

Reads countries-50m.json (TopoJSON) of the npm package world-atlas, decodes
its quantized arcs into longitude/latitude rings, clips each ring to the box
lat -60..15, lon -95..-25 and writes desenho/dados/contornos-america-do-sul.txt:

    pais <ISO 3166-1 numeric> <name>
    <lon> <lat> <lon> <lat> ...        one ring a line, decimal degrees

Use: npm pack world-atlas; tar xzf world-atlas-*.tgz
     tools/contornos_topojson.py package/countries-50m.json desenho/dados/contornos-america-do-sul.txt
"""

import json
import sys

SUL, NORTE, OESTE, LESTE = -60.0, 15.0, -95.0, -25.0
CASAS = 3  # decimals kept, about 100 m; the 1:50m arcs are quantized to 0.0036 x 0.0017 degrees


def decodifica_arcos(topologia):
    """Arcs as lists of (lon, lat): cumulative deltas scaled and shifted."""
    escala = topologia["transform"]["scale"]
    origem = topologia["transform"]["translate"]
    arcos = []
    for arco in topologia["arcs"]:
        x = y = 0
        pontos = []
        for dx, dy in arco:
            x += dx
            y += dy
            pontos.append((x * escala[0] + origem[0], y * escala[1] + origem[1]))
        arcos.append(pontos)
    return arcos


def anel(arcos, indices):
    """A ring from arc indices; ~i is arc i reversed, shared ends written once."""
    pontos = []
    for i in indices:
        arco = arcos[i] if i >= 0 else arcos[~i][::-1]
        pontos.extend(arco if not pontos else arco[1:])
    return pontos


def recorta(pontos, dentro, corte):
    """One Sutherland-Hodgman pass against a half-plane."""
    saida = []
    for i, atual in enumerate(pontos):
        anterior = pontos[i - 1]
        if dentro(atual):
            if not dentro(anterior):
                saida.append(corte(anterior, atual))
            saida.append(atual)
        elif dentro(anterior):
            saida.append(corte(anterior, atual))
    return saida


def corte_x(x):
    def corte(a, b):
        t = (x - a[0]) / (b[0] - a[0])
        return (x, a[1] + t * (b[1] - a[1]))
    return corte


def corte_y(y):
    def corte(a, b):
        t = (y - a[1]) / (b[1] - a[1])
        return (a[0] + t * (b[0] - a[0]), y)
    return corte


def cruza_antimeridiano(pontos):
    return any(abs(a[0] - b[0]) > 180 for a, b in zip(pontos, pontos[1:]))


def recorta_na_caixa(pontos):
    if cruza_antimeridiano(pontos):
        return []  # Fiji, Russia: far from the box, and no clipping across +-180
    for dentro, corte in (
        (lambda p: p[0] >= OESTE, corte_x(OESTE)),
        (lambda p: p[0] <= LESTE, corte_x(LESTE)),
        (lambda p: p[1] >= SUL, corte_y(SUL)),
        (lambda p: p[1] <= NORTE, corte_y(NORTE)),
    ):
        if not pontos:
            break
        pontos = recorta(pontos, dentro, corte)
    return pontos


def arredonda(pontos):
    saida = []
    for lon, lat in pontos:
        p = (round(lon, CASAS), round(lat, CASAS))
        if not saida or p != saida[-1]:
            saida.append(p)
    if len(saida) > 1 and saida[0] == saida[-1]:
        saida.pop()  # rings are closed by the reader
    return saida


def texto(valor):
    t = f"{valor:.{CASAS}f}".rstrip("0").rstrip(".")
    return "0" if t in ("-0", "") else t


def main(entrada, saida):
    with open(entrada, encoding="utf-8") as arquivo:
        topologia = json.load(arquivo)
    arcos = decodifica_arcos(topologia)
    linhas = [
        "# Country outlines, Natural Earth 1:50m (world-atlas 2.0.2, countries-50m.json),",
        f"# clipped to lat {SUL:g}..{NORTE:g}, lon {OESTE:g}..{LESTE:g}; written by tools/contornos_topojson.py.",
        "# Made with Natural Earth. Free vector and raster map data @ naturalearthdata.com",
        "# pais <ISO 3166-1 numeric> <name>, then one ring a line: lon lat lon lat ... (degrees, WGS-84)",
    ]
    paises = 0
    for geometria in topologia["objects"]["countries"]["geometries"]:
        if geometria["type"] == "Polygon":
            poligonos = [geometria["arcs"]]
        elif geometria["type"] == "MultiPolygon":
            poligonos = geometria["arcs"]
        else:
            continue
        aneis = []
        for poligono in poligonos:
            for indices in poligono:
                pontos = arredonda(recorta_na_caixa(anel(arcos, indices)))
                if len(pontos) >= 3:
                    aneis.append(" ".join(f"{texto(x)} {texto(y)}" for x, y in pontos))
        if aneis:
            paises += 1
            linhas.append(f"pais {geometria.get('id', '-')} {geometria['properties']['name']}")
            linhas.extend(aneis)
    with open(saida, "w", encoding="utf-8", newline="\n") as arquivo:
        arquivo.write("\n".join(linhas) + "\n")
    print(f"{paises} países, {sum(1 for l in linhas if l[0] not in '#p')} anéis", file=sys.stderr)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("uso: contornos_topojson.py countries-50m.json saida.txt")
    main(sys.argv[1], sys.argv[2])
