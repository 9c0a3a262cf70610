# SPDX-License-Identifier: GPL-3.0-or-later
"""One QgsApplication for the session, Processing started and the staged plugin loaded.

Environment (set by ctest): PEXAL_QGIS_PLUGIN, the folder holding the staged
plugin folder "pexal"; PEXAL_CLI, the pexal-cli built with it.
"""

import os
import subprocess
import sys

import pytest

sys.path.insert(0, "/usr/share/qgis/python/plugins")

from qgis.core import QgsApplication  # noqa: E402

_aplicacao = QgsApplication([], False)
_aplicacao.initQgis()

from processing.core.Processing import Processing  # noqa: E402

Processing.initialize()

sys.path.insert(0, os.environ["PEXAL_QGIS_PLUGIN"])
import pexal  # noqa: E402

_plugin = pexal.classFactory(None)
_plugin.initProcessing()

PEXAL_CLI = os.environ["PEXAL_CLI"]


def ponto_detalhes(latitude, longitude, data, altitude=0.0, datum="SIRGAS-2000", modelo=None):
    """`pexal-cli ponto --detalhes` for decimal degrees: {key: text}."""
    from pexal.alg_diagrama import compacto

    argumentos = [PEXAL_CLI, "ponto", f"--lat={compacto(latitude)}", f"--lon={compacto(longitude)}",
                  f"--altitude={altitude:.4f}".replace(".", ","), "--datum", datum, "--data", data,
                  "--detalhes"]
    if modelo:
        argumentos += ["--modelo", modelo]
    saida = subprocess.run(argumentos, capture_output=True, text=True, check=True).stdout
    valores = {}
    for linha in saida.splitlines()[1:]:
        chave, _, valor = linha.partition(": ")
        valores[chave] = valor
    return valores


def numero(texto):
    return float(texto.replace(".", "").replace(",", "."))


@pytest.fixture(scope="session")
def registro():
    return QgsApplication.processingRegistry()
