# SPDX-License-Identifier: GPL-3.0-or-later
"""The Processing provider "PEXAL" and its setting: where pexal-cli is."""

import os

from qgis.core import QgsApplication, QgsProcessingProvider
from qgis.PyQt.QtGui import QIcon

from .alg_diagrama import DiagramaDaFolha
from .alg_folhas import ArticulacaoDeFolhas
from .alg_grade import GradeEIsogonas
from .alg_pontos import DeclinacaoEmPontos
from .executavel import CONFIG_CAMINHO

PASTA = os.path.dirname(__file__)


class ProvedorPexal(QgsProcessingProvider):
    def load(self):
        try:
            from processing.core.ProcessingConfig import ProcessingConfig, Setting
        except ImportError:  # without the Processing plugin: PATH or PEXAL_CLI only
            return super().load()
        ProcessingConfig.settingIcons[self.name()] = self.icon()
        ProcessingConfig.addSetting(
            Setting(self.name(), CONFIG_CAMINHO,
                    "Caminho do pexal-cli (vazio: procura no PATH)", "",
                    valuetype=Setting.FILE))
        ProcessingConfig.readSettings()
        self.refreshAlgorithms()
        return True

    def unload(self):
        try:
            from processing.core.ProcessingConfig import ProcessingConfig
            ProcessingConfig.removeSetting(CONFIG_CAMINHO)
        except ImportError:
            pass

    def loadAlgorithms(self):  # noqa: N802
        for algoritmo in (DeclinacaoEmPontos(), GradeEIsogonas(), ArticulacaoDeFolhas(),
                          DiagramaDaFolha()):
            self.addAlgorithm(algoritmo)

    def id(self):
        return "pexal"

    def name(self):
        return "PEXAL"

    def longName(self):
        return "PEXAL — declinação magnética e folhas IBGE"

    def icon(self):
        icone = os.path.join(PASTA, "icon.svg")
        if os.path.exists(icone):
            return QIcon(icone)
        return QgsApplication.getThemeIcon("/processingAlgorithm.svg")

    def supportedOutputVectorLayerExtensions(self):  # noqa: N802
        return ["gpkg", "geojson", "shp", "kml"]

    def supportedOutputRasterLayerExtensions(self):  # noqa: N802
        return ["tif"]
