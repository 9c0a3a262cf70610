# SPDX-License-Identifier: GPL-3.0-or-later
"""Articulação de folhas: pexal-cli folhas over an extent in any CRS."""

from qgis.core import (QgsCoordinateTransform, QgsProcessing, QgsProcessingAlgorithm,
                       QgsProcessingException, QgsProcessingParameterEnum,
                       QgsProcessingParameterExtent, QgsProcessingParameterVectorDestination)

from . import comuns
from .executavel import SUCESSO, executa, falha

ESCALAS = ["1:1.000.000", "1:500.000", "1:250.000", "1:100.000", "1:50.000", "1:25.000",
           "1:10.000"]


class ArticulacaoDeFolhas(QgsProcessingAlgorithm):
    EXTENSAO, ESCALA, SAIDA = "EXTENT", "ESCALA", "OUTPUT"

    def createInstance(self):  # noqa: N802
        return ArticulacaoDeFolhas()

    def name(self):
        return "articulacao_folhas"

    def displayName(self):  # noqa: N802
        return "Articulação de folhas"

    def shortHelpString(self):  # noqa: N802
        return comuns.ajuda(
            "<p>Grava os polígonos das folhas IBGE de uma escala (1:1.000.000 a 1:10.000) que "
            "cobrem uma extensão dada em qualquer SRC, com os campos <i>nome</i> (como "
            "SF-23-Y-C-VI-2, o mesmo que a janela de cartas dá para qualquer ponto da folha), "
            "<i>escala</i> (o denominador) e os cantos <i>sul</i>, <i>oeste</i>, <i>norte</i>, "
            "<i>leste</i> em graus decimais.</p>"
            "<p>As folhas formam um mosaico exato, sem lacunas nem sobreposições, no SRC "
            "geográfico do datum. Uma folha entra quando tem área em comum com a extensão.</p>")

    def initAlgorithm(self, config=None):  # noqa: N802
        self.addParameter(QgsProcessingParameterExtent(self.EXTENSAO, "Extensão"))
        self.addParameter(QgsProcessingParameterEnum(self.ESCALA, "Escala", options=ESCALAS,
                                                     defaultValue=4))
        self.addParameter(comuns.parametro_datum())
        self.addParameter(QgsProcessingParameterVectorDestination(
            self.SAIDA, "Folhas", QgsProcessing.TypeVectorPolygon))

    def processAlgorithm(self, parametros, contexto, feedback):  # noqa: N802
        indice_datum, crs_datum = comuns.datum_escolhido(self, parametros, contexto)
        extensao = self.parameterAsExtent(parametros, self.EXTENSAO, contexto)
        crs_extensao = self.parameterAsExtentCrs(parametros, self.EXTENSAO, contexto)
        if crs_extensao.isValid() and crs_extensao != crs_datum:
            extensao = QgsCoordinateTransform(crs_extensao, crs_datum,
                                              contexto.transformContext()).transformBoundingBox(
                extensao)
        if extensao.isNull():
            raise QgsProcessingException("A extensão está vazia.")
        escala = ESCALAS[self.parameterAsEnum(parametros, self.ESCALA, contexto)]
        saida = self.parameterAsOutputLayer(parametros, self.SAIDA, contexto)
        execucao = executa(["folhas", "--area"] + comuns.numeros_da_extensao(extensao)
                           + ["--escala", escala, "--saida", saida, "--datum", indice_datum],
                           feedback, progresso=(0, 100))
        if execucao.cancelada:
            return {}
        if execucao.codigo != SUCESSO:
            raise falha(execucao, "gravar as folhas")
        return {self.SAIDA: saida}
