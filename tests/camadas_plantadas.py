#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""tools/camadas.py refuses each planted wrong include and accepts the right ones."""
import pathlib
import subprocess
import sys
import tempfile

SCRIPT = pathlib.Path(__file__).resolve().parent.parent / "tools" / "camadas.py"

# (file, include, refused?)
CASOS = [
    ("core/text/Numeros.cpp", "<QString>", True),
    ("core/lote/Lote.cpp", '"gdal_priv.h"', True),
    ("core/ponto/Calculo.cpp", '"gui/estado/EstadoCalculo.h"', True),
    ("core/ponto/Calculo.cpp", '"cli/OpcoesComuns.h"', True),
    ("core/geomag/ModeloCampo.cpp", '"ponto/Calculo.h"', True),
    ("core/ponto/Calculo.cpp", '"lote/Lote.h"', True),
    ("core/ponto/Calculo.cpp", '"mapas/Isolinhas.h"', True),
    ("core/geodesy/UTransf.cpp", '"geomag/ModeloCampo.h"', True),
    ("cli/ComandoPonto.cpp", '"gui/janelas/TForm1.h"', True),
    ("cli/ComandoGrade.cpp", '"ogrsf_frmts.h"', True),
    ("gui/janelas/TForm1.cpp", '"cli/OpcoesComuns.h"', True),
    ("gis/SaidaOgr.cpp", '"gui/comum/GuiErros.h"', True),
    ("desenho/DesenhoMapa.cpp", "<QWidget>", True),
    ("gui/estado/CaixasPonto.cpp", "<QString>", True),
    ("modulos/Modulos.cpp", '"gis/SaidaOgr.h"', True),
    ("modulos/Modulos.cpp", "<QLibrary>", True),
    ("gis/SaidaOgr.cpp", '"modulos/Modulos.h"', True),
    ("core/lote/Lote.cpp", '"modulos/Modulos.h"', True),
    ("modulos/Modulos.cpp", '"gis/ModuloGis.h"', False),
    ("gui/principal/GuiExecucaoLote.cpp", '"modulos/Modulos.h"', False),
    ("core/lote/Lote.cpp", '"ponto/Calculo.h"', False),
    ("core/ponto/Calculo.cpp", '"geomag/ModeloCampo.h"', False),
    ("cli/ComandoGrade.cpp", '"gis/FormatoSaida.h"', False),
    ("desenho/DesenhoMapa.cpp", "<QPainter>", False),
    ("gui/janelas/TForm1.cpp", "<QWidget>", False),
    ("gis/SaidaOgr.cpp", '"ogrsf_frmts.h"', False),
]


def recusa(arquivo: str, include: str) -> bool:
    with tempfile.TemporaryDirectory() as pasta:
        caminho = pathlib.Path(pasta) / arquivo
        caminho.parent.mkdir(parents=True)
        caminho.write_text(f"#include {include}\n", encoding="utf-8")
        r = subprocess.run([sys.executable, str(SCRIPT), pasta], capture_output=True, text=True)
        return r.returncode != 0


def main() -> int:
    falhas = [f"{a}: #include {i}: esperado {'recusar' if r else 'aceitar'}"
              for a, i, r in CASOS if recusa(a, i) != r]
    for f in falhas:
        print(f)
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
