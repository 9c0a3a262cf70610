# SPDX-License-Identifier: GPL-3.0-or-later
"""Grade de declinação e isógonas: pexal-cli grade over an extent in any CRS."""

from qgis.core import (QgsCoordinateTransform, QgsProcessingAlgorithm, QgsProcessingException,
                       QgsProcessingParameterExtent, QgsProcessingParameterNumber,
                       QgsProcessingParameterRasterDestination,
                       QgsProcessingParameterVectorDestination, QgsProcessing)

from . import comuns
from .executavel import SUCESSO, executa, falha


class GradeEIsogonas(QgsProcessingAlgorithm):
    EXTENSAO, PASSO, INTERVALO, GRADE, ISOGONAS = (
        "EXTENT", "PASSO", "INTERVALO", "OUTPUT", "ISOGONAS")

    def createInstance(self):  # noqa: N802
        return GradeEIsogonas()

    def name(self):
        return "grade_isogonas"

    def displayName(self):  # noqa: N802
        return "Grade de declinação e isógonas"

    def shortHelpString(self):  # noqa: N802
        return comuns.ajuda(
            "<p>Grava uma grade GeoTIFF (float32) com a declinação magnética (banda 1) e a "
            "variação anual (banda 2), em graus, sobre uma extensão dada em qualquer SRC, e as "
            "linhas isogônicas a cada <b>intervalo</b> graus a partir de 0 (a agônica incluída), "
            "cada uma com sua declinação no campo <i>declinacao</i>.</p>"
            "<p>A extensão é levada ao SRC geográfico do datum; o <b>passo</b> da grade é em "
            "graus decimais. A grade e as linhas ficam nesse SRC geográfico.</p>")

    def initAlgorithm(self, config=None):  # noqa: N802
        self.addParameter(QgsProcessingParameterExtent(self.EXTENSAO, "Extensão"))
        self.addParameter(QgsProcessingParameterNumber(
            self.PASSO, "Passo da grade (graus)", type=QgsProcessingParameterNumber.Double,
            defaultValue=0.1, minValue=0.0001))
        self.addParameter(comuns.parametro_data())
        self.addParameter(comuns.parametro_datum())
        self.addParameter(comuns.parametro_modelo())
        self.addParameter(QgsProcessingParameterNumber(
            self.INTERVALO, "Intervalo entre as isógonas (graus)",
            type=QgsProcessingParameterNumber.Double, defaultValue=1.0, minValue=0.001))
        self.addParameter(QgsProcessingParameterRasterDestination(
            self.GRADE, "Grade de declinação"))
        self.addParameter(QgsProcessingParameterVectorDestination(
            self.ISOGONAS, "Linhas isogônicas", QgsProcessing.TypeVectorLine))

    def processAlgorithm(self, parametros, contexto, feedback):  # noqa: N802
        indice_datum, crs_datum = comuns.datum_escolhido(self, parametros, contexto)
        extensao = self.parameterAsExtent(parametros, self.EXTENSAO, contexto, crs_datum)
        crs_extensao = self.parameterAsExtentCrs(parametros, self.EXTENSAO, contexto)
        if crs_extensao.isValid() and crs_extensao != crs_datum:
            extensao = QgsCoordinateTransform(crs_extensao, crs_datum,
                                              contexto.transformContext()).transformBoundingBox(
                self.parameterAsExtent(parametros, self.EXTENSAO, contexto))
        if extensao.isEmpty():
            raise QgsProcessingException("A extensão está vazia.")
        grade = self.parameterAsOutputLayer(parametros, self.GRADE, contexto)
        isogonas = self.parameterAsOutputLayer(parametros, self.ISOGONAS, contexto)
        passo = self.parameterAsDouble(parametros, self.PASSO, contexto)
        intervalo = self.parameterAsDouble(parametros, self.INTERVALO, contexto)
        argumentos = ["grade", "--area"] + comuns.numeros_da_extensao(extensao) + [
            "--passo", comuns.numero(passo), "--saida", grade, "--isogonas", isogonas,
            "--intervalo", comuns.numero(intervalo)]
        argumentos += comuns.opcoes_comuns(indice_datum,
                                           comuns.modelo_escolhido(self, parametros, contexto),
                                           comuns.data_escolhida(self, parametros, contexto))
        execucao = executa(argumentos, feedback, progresso=(0, 100))
        if execucao.cancelada:
            return {}
        if execucao.codigo != SUCESSO:
            raise falha(execucao, "calcular a grade")
        for linha in execucao.erros.splitlines():
            if linha.strip():
                feedback.pushWarning(linha)
        return {self.GRADE: grade, self.ISOGONAS: isogonas}
