#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when an #include crosses a layer the wrong way.

Layers (arrows only downwards):
  core/text <- core/{geomag,geodesy,sheets} <- core/{ponto,mapas} <- core/lote
  core <- gui/estado, gis, desenho <- modulos <- cli, gui
Rules: core includes no Qt, GDAL or anything outside core; cli and gui never
include each other; gis and desenho never include gui, cli or modulos; Qt
Widgets only in gui; GDAL only in gis; modulos (the module loader) uses no Qt
and of gis/ and desenho/ only their module interfaces.

Usage: tools/camadas.py [ROOT]   (exit 1 and one line per crossing)
"""
import pathlib
import re
import sys

NIVEL_NUCLEO = {"text": 0, "geomag": 1, "geodesy": 1, "sheets": 1, "ponto": 2, "mapas": 2, "lote": 3}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
QT = re.compile(r"^Q[A-Za-z]*$|^Qt[A-Za-z]*/|^qt[a-z]*\.h$")
GDAL = re.compile(r"^(gdal|ogr|cpl_)[a-z_]*\.h$|^gdal/")
WIDGETS = re.compile(r"^(QtWidgets/|Q(Widget|Dialog|MainWindow|Application|LineEdit|ComboBox|PushButton"
                     r"|Label|MessageBox|FileDialog|Layout|[HVG]BoxLayout|Menu|MenuBar|Action|StatusBar"
                     r"|ProgressBar|TextEdit|PlainTextEdit|TreeView|TreeWidget|ToolBar|TabWidget|CheckBox"
                     r"|RadioButton|SpinBox|Splitter|ScrollArea|GroupBox|Frame|Calendar)\b)")
CAMADAS = ("core", "gis", "desenho", "modulos", "cli", "gui")
INTERFACES_MODULOS = ("gis/ModuloGis.h", "desenho/ModuloDesenho.h")


def camada(relativo: pathlib.PurePosixPath) -> str:
    return relativo.parts[0]


def pasta_nucleo(nome: str) -> str | None:
    primeira = nome.split("/")[0]
    return primeira if primeira in NIVEL_NUCLEO else None


def cruzamentos(raiz: pathlib.Path):
    for arquivo in sorted(raiz.rglob("*")):
        if arquivo.suffix not in (".h", ".cpp") or "build" in arquivo.relative_to(raiz).parts[:1]:
            continue
        rel = pathlib.PurePosixPath(arquivo.relative_to(raiz).as_posix())
        if camada(rel) not in CAMADAS:
            continue
        for numero, linha in enumerate(arquivo.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            m = INCLUDE.match(linha)
            if not m:
                continue
            alvo = m.group(1)
            erro = regra(rel, alvo)
            if erro:
                yield f"{rel}:{numero}: #include \"{alvo}\": {erro}"


def regra(rel: pathlib.PurePosixPath, alvo: str) -> str | None:
    origem = camada(rel)
    topo = alvo.split("/")[0]
    if origem == "core":
        if QT.search(alvo) or GDAL.search(alvo):
            return "o núcleo não usa Qt nem GDAL"
        if topo in ("gui", "cli", "gis", "desenho", "modulos"):
            return f"o núcleo não inclui {topo}/"
        de, para = rel.parts[1] if len(rel.parts) > 2 else None, pasta_nucleo(alvo)
        if de in NIVEL_NUCLEO and para and de != para and NIVEL_NUCLEO[para] >= NIVEL_NUCLEO[de]:
            return f"core/{de} não inclui core/{para} (mesmo nível ou acima)"
        return None
    if origem == "gui" and len(rel.parts) > 2 and rel.parts[1] == "estado":
        if QT.search(alvo) or GDAL.search(alvo) or topo in ("cli", "gis", "desenho", "modulos"):
            return "o estado da janela não usa Qt, GDAL, cli/, gis/, desenho/ nem modulos/"
        if topo == "gui" and not alvo.startswith("gui/estado/"):
            return "o estado da janela não inclui as janelas"
        return None
    if GDAL.search(alvo) and origem != "gis":
        return "GDAL só em gis/"
    if WIDGETS.search(alvo) and origem != "gui":
        return "Qt Widgets só em gui/"
    if origem == "cli" and topo == "gui":
        return "cli/ não inclui gui/"
    if origem == "gui" and topo == "cli":
        return "gui/ não inclui cli/"
    if origem in ("gis", "desenho") and topo in ("gui", "cli", "modulos"):
        return f"{origem}/ não inclui {topo}/"
    if origem == "modulos":
        if QT.search(alvo) or topo in ("gui", "cli"):
            return "modulos/ não usa Qt, gui/ nem cli/"
        if topo in ("gis", "desenho") and alvo not in INTERFACES_MODULOS:
            return "modulos/ só inclui as interfaces dos módulos"
    if origem in ("gis", "desenho") and QT.search(alvo) and origem == "gis":
        return "gis/ não usa Qt"
    return None


def main() -> int:
    raiz = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    erros = list(cruzamentos(raiz))
    for e in erros:
        print(e)
    return 1 if erros else 0


if __name__ == "__main__":
    sys.exit(main())
