# SPDX-License-Identifier: GPL-3.0-or-later
"""Diagrama de declinação da folha: pexal-cli diagrama for a sheet name or a point."""

from qgis.core import (QgsCoordinateTransform, QgsProcessingAlgorithm, QgsProcessingException,
                       QgsProcessingParameterFileDestination, QgsProcessingParameterPoint,
                       QgsProcessingParameterString)

from . import comuns
from .executavel import SUCESSO, executa, falha


def compacto(graus):
    """Decimal degrees as pexal-cli's packed ggg,mmss text, seconds to 1e-4."""
    sinal = "-" if graus < 0 else ""
    decimos = round(abs(graus) * 36000000)  # units of 1e-4 second
    segundos, resto = divmod(decimos, 10000)
    minutos, segundos = divmod(segundos, 60)
    grau, minutos = divmod(minutos, 60)
    return f"{sinal}{grau},{minutos:02d}{segundos:02d}{resto:04d}"


class DiagramaDaFolha(QgsProcessingAlgorithm):
    FOLHA, PONTO, SAIDA = "FOLHA", "PONTO", "OUTPUT"

    def createInstance(self):  # noqa: N802
        return DiagramaDaFolha()

    def name(self):
        return "diagrama_folha"

    def displayName(self):  # noqa: N802
        return "Diagrama de declinação da folha"

    def shortHelpString(self):  # noqa: N802
        return comuns.ajuda(
            "<p>Desenha o diagrama dos três nortes (verdadeiro, de quadrícula e magnético) com "
            "a declinação, a convergência e a variação anual, como nas margens das cartas, para "
            "o centro de uma <b>folha</b> (nome como SG-22-Y-D) ou para um <b>ponto</b> em "
            "qualquer SRC (levado ao SRC geográfico do datum). Dê um dos dois.</p>"
            "<p>O arquivo é SVG, PDF ou PNG, pela extensão.</p>")

    def initAlgorithm(self, config=None):  # noqa: N802
        self.addParameter(QgsProcessingParameterString(
            self.FOLHA, "Nome da folha (como SG-22-Y-D)", optional=True))
        self.addParameter(QgsProcessingParameterPoint(
            self.PONTO, "Ponto (em vez da folha)", optional=True))
        self.addParameter(comuns.parametro_data())
        self.addParameter(comuns.parametro_datum())
        self.addParameter(comuns.parametro_modelo())
        self.addParameter(QgsProcessingParameterFileDestination(
            self.SAIDA, "Diagrama", "SVG (*.svg);;PDF (*.pdf);;PNG (*.png)"))

    def processAlgorithm(self, parametros, contexto, feedback):  # noqa: N802
        indice_datum, crs_datum = comuns.datum_escolhido(self, parametros, contexto)
        folha = self.parameterAsString(parametros, self.FOLHA, contexto).strip()
        tem_ponto = parametros.get(self.PONTO) not in (None, "")
        if bool(folha) == tem_ponto:
            raise QgsProcessingException("Dê o nome de uma folha ou um ponto, um dos dois.")
        saida = self.parameterAsFileOutput(parametros, self.SAIDA, contexto)
        argumentos = ["diagrama", "--saida", saida]
        if folha:
            argumentos += ["--folha", folha]
        else:
            ponto = self.parameterAsPoint(parametros, self.PONTO, contexto, crs_datum)
            crs_ponto = self.parameterAsPointCrs(parametros, self.PONTO, contexto)
            if crs_ponto.isValid() and crs_ponto != crs_datum:
                ponto = QgsCoordinateTransform(crs_ponto, crs_datum,
                                               contexto.transformContext()).transform(
                    self.parameterAsPoint(parametros, self.PONTO, contexto))
            argumentos += [f"--lat={compacto(ponto.y())}", f"--lon={compacto(ponto.x())}"]
        argumentos += comuns.opcoes_comuns(indice_datum,
                                           comuns.modelo_escolhido(self, parametros, contexto),
                                           comuns.data_escolhida(self, parametros, contexto))
        execucao = executa(argumentos, feedback)
        if execucao.cancelada:
            return {}
        if execucao.codigo != SUCESSO:
            raise falha(execucao, "desenhar o diagrama")
        return {self.SAIDA: saida}
