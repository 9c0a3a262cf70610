# SPDX-License-Identifier: GPL-3.0-or-later
"""Declinação em camada de pontos: the results of pexal-cli lote on a copy of a point layer.

The points are taken to the datum's geographic CRS with the project's
transform context, grouped by date (one date per run of pexal-cli) and sent
in batches through CSV files; the results come back by the row number each
point carries. Features keep their attributes and order; a point without
geometry, with a bad date or refused by pexal-cli gets empty results and is
reported by feature id.
"""

import csv
import os
import re
import tempfile

from qgis.core import (NULL, QgsCoordinateTransform, QgsFeature, QgsFeatureRequest, QgsFeatureSink,
                       QgsField, QgsFields, QgsProcessing, QgsProcessingAlgorithm,
                       QgsProcessingException, QgsProcessingParameterFeatureSink,
                       QgsProcessingParameterFeatureSource, QgsProcessingParameterField,
                       QgsProcessingParameterNumber, QgsWkbTypes)
from qgis.PyQt.QtCore import QDate, QDateTime, QVariant

from . import comuns
from .executavel import ENTRADA_INVALIDA, SUCESSO, executa, falha

PONTOS_POR_LOTE = 50000  # points per run of pexal-cli
FEICOES_POR_ESCRITA = 5000  # features handed to the sink at a time

# Result fields: name, type, column of pexal-cli's CSV.
CAMPOS_RESULTADO = [
    ("declinacao", QVariant.Double, "declinacao"),
    ("variacao_anual", QVariant.Double, "variacao_anual"),
    ("convergencia", QVariant.Double, "convergencia"),
    ("declinacao_quadricula", QVariant.Double, "declinacao_quadricula"),
    ("modelo", QVariant.String, "modelo"),
    ("incerteza", QVariant.Double, "incerteza"),
    ("declinacao_gms", QVariant.String, "declinacao_gms"),
    ("data_calculo", QVariant.String, "data"),
]
COLUNA_ORDEM = "pexal_ordem"  # the extra column that carries the row back

LINHA_RECUSADA = re.compile(r", linha (\d+), (.*)$")


def _numero(texto):
    # The runs ask for no thousands separator: only the decimal comma to change.
    return float(texto.replace(",", ".")) if texto else NULL


def _data_do_valor(valor):
    """A QDate from a date, date-time or text field (DD/MM/AAAA or AAAA-MM-DD)."""
    if isinstance(valor, QDateTime):
        return valor.date()
    if isinstance(valor, QDate):
        return valor
    if valor is None or valor == NULL:
        return QDate()
    texto = str(valor).strip()
    for formato in ("dd/MM/yyyy", "yyyy-MM-dd", "d/M/yyyy"):
        data = QDate.fromString(texto[:10], formato)
        if data.isValid():
            return data
    return QDate()


class DeclinacaoEmPontos(QgsProcessingAlgorithm):
    ENTRADA, CAMPO_DATA, ALTITUDE, CAMPO_ALTITUDE, SAIDA = (
        "INPUT", "CAMPO_DATA", "ALTITUDE", "CAMPO_ALTITUDE", "OUTPUT")

    def createInstance(self):  # noqa: N802
        return DeclinacaoEmPontos()

    def name(self):
        return "declinacao_pontos"

    def displayName(self):  # noqa: N802
        return "Declinação em camada de pontos"

    def shortHelpString(self):  # noqa: N802
        return comuns.ajuda(
            "<p>Calcula, para cada ponto de uma camada em qualquer SRC, a declinação magnética, "
            "a variação anual, a convergência meridiana, a declinação de quadrícula, o modelo "
            "usado e a incerteza (quando o modelo a publica), e os acrescenta a uma cópia da "
            "camada. As feições mantêm seus atributos e sua ordem.</p>"
            "<p><b>Data</b>: fixa ou tirada de um campo de data ou de texto (DD/MM/AAAA ou "
            "AAAA-MM-DD). <b>Altitude</b>: fixa, em metros, ou tirada de um campo numérico. "
            "Os pontos vão ao pexal-cli no SRC geográfico do datum escolhido, convertidos "
            "com as transformações do projeto.</p>"
            "<p>Ângulos em graus decimais, negativos a oeste; variação anual em graus por ano. "
            "Um ponto sem geometria, com data inválida ou recusado (fora da faixa do modelo) "
            "fica com os resultados vazios e é informado pelo id da feição.</p>")

    def initAlgorithm(self, config=None):  # noqa: N802
        self.addParameter(QgsProcessingParameterFeatureSource(
            self.ENTRADA, "Camada de pontos", [QgsProcessing.TypeVectorPoint]))
        self.addParameter(comuns.parametro_data())
        self.addParameter(QgsProcessingParameterField(
            self.CAMPO_DATA, "Campo com a data de cada ponto (em vez da data fixa)",
            parentLayerParameterName=self.ENTRADA, optional=True))
        self.addParameter(QgsProcessingParameterNumber(
            self.ALTITUDE, "Altitude (m)", type=QgsProcessingParameterNumber.Double,
            defaultValue=0.0))
        self.addParameter(QgsProcessingParameterField(
            self.CAMPO_ALTITUDE, "Campo com a altitude em metros (em vez da altitude fixa)",
            parentLayerParameterName=self.ENTRADA, type=QgsProcessingParameterField.Numeric,
            optional=True))
        self.addParameter(comuns.parametro_datum())
        self.addParameter(comuns.parametro_modelo())
        self.addParameter(QgsProcessingParameterFeatureSink(
            self.SAIDA, "Pontos com a declinação", QgsProcessing.TypeVectorPoint))

    def processAlgorithm(self, parametros, contexto, feedback):  # noqa: N802
        fonte = self.parameterAsSource(parametros, self.ENTRADA, contexto)
        if fonte is None:
            raise QgsProcessingException(self.invalidSourceError(parametros, self.ENTRADA))
        campo_data = self.parameterAsString(parametros, self.CAMPO_DATA, contexto)
        campo_altitude = self.parameterAsString(parametros, self.CAMPO_ALTITUDE, contexto)
        altitude_fixa = self.parameterAsDouble(parametros, self.ALTITUDE, contexto)
        data_fixa = comuns.data_escolhida(self, parametros, contexto)
        indice_datum, crs_datum = comuns.datum_escolhido(self, parametros, contexto)
        modelo = comuns.modelo_escolhido(self, parametros, contexto)

        campos = QgsFields(fonte.fields())
        for nome, tipo, _ in CAMPOS_RESULTADO:
            campos.append(QgsField(self._nome_livre(nome, campos), tipo))
        (sink, destino) = self.parameterAsSink(parametros, self.SAIDA, contexto, campos,
                                               fonte.wkbType(), fonte.sourceCrs())
        if sink is None:
            raise QgsProcessingException(self.invalidSinkError(parametros, self.SAIDA))

        total = fonte.featureCount() or 1
        transformacao = QgsCoordinateTransform(fonte.sourceCrs(), crs_datum,
                                               contexto.transformContext())
        i_data = fonte.fields().lookupField(campo_data) if campo_data else -1
        i_altitude = fonte.fields().lookupField(campo_altitude) if campo_altitude else -1

        # Pass 1: the points of each date, by row number.
        por_data = {}
        ids, recusas = [], {}
        for ordem, feicao in enumerate(fonte.getFeatures()):
            if feedback.isCanceled():
                return {}
            ids.append(feicao.id())
            ponto, problema = self._ponto(feicao, transformacao)
            data = _data_do_valor(feicao.attribute(i_data)) if i_data >= 0 else data_fixa
            if problema is None and not data.isValid():
                problema = f"data inválida no campo {campo_data}: {feicao.attribute(i_data)!r}"
            if problema is not None:
                recusas[ordem] = problema
                continue
            altitude = altitude_fixa
            if i_altitude >= 0 and feicao.attribute(i_altitude) not in (None, NULL):
                altitude = float(feicao.attribute(i_altitude))
            por_data.setdefault(comuns.texto_data(data), (data, []))[1].append(
                (ordem, ponto.y(), ponto.x(), altitude))
            if ordem % FEICOES_POR_ESCRITA == 0:
                feedback.setProgress(20 * ordem / total)

        # Pass 2: pexal-cli in batches.
        resultados = {}
        lotes = [(data, pontos[i:i + PONTOS_POR_LOTE])
                 for data, pontos in por_data.values()
                 for i in range(0, len(pontos), PONTOS_POR_LOTE)]
        with tempfile.TemporaryDirectory(prefix="pexal-qgis-") as pasta:
            for n, (data, pontos) in enumerate(lotes):
                if feedback.isCanceled():
                    return {}
                parte = (20 + 70 * n / len(lotes), 20 + 70 * (n + 1) / len(lotes))
                self._calcula_lote(pasta, pontos, data, indice_datum, modelo, feedback,
                                   resultados, recusas, parte)
                if feedback.isCanceled():
                    return {}
                feedback.setProgress(20 + 70 * (n + 1) / len(lotes))

        # Pass 3: the copy, in the source's order.
        vazios = [NULL] * len(CAMPOS_RESULTADO)
        novas = []
        for ordem, feicao in enumerate(fonte.getFeatures()):
            nova = QgsFeature(campos)
            nova.setGeometry(feicao.geometry())
            nova.setAttributes(feicao.attributes() + resultados.get(ordem, vazios))
            novas.append(nova)
            if len(novas) == FEICOES_POR_ESCRITA:
                if feedback.isCanceled():
                    return {}
                sink.addFeatures(novas, QgsFeatureSink.FastInsert)
                novas = []
                feedback.setProgress(90 + 10 * ordem / total)
        sink.addFeatures(novas, QgsFeatureSink.FastInsert)

        for ordem, problema in sorted(recusas.items()):
            feedback.reportError(f"Feição {ids[ordem]}: {problema}", False)
        if recusas:
            feedback.pushWarning(f"{len(recusas)} de {len(ids)} pontos sem resultado.")
        return {self.SAIDA: destino, "RECUSADOS": len(recusas), "CALCULADOS": len(resultados)}

    @staticmethod
    def _nome_livre(nome, campos):
        livre, n = nome, 1
        while campos.lookupField(livre) >= 0:
            n += 1
            livre = f"{nome}_{n}"
        return livre

    @staticmethod
    def _ponto(feicao, transformacao):
        """(point in the datum's CRS, None) or (None, why it has none)."""
        geometria = feicao.geometry()
        if geometria is None or geometria.isNull() or geometria.isEmpty():
            return None, "sem geometria"
        if QgsWkbTypes.isMultiType(geometria.wkbType()):
            partes = geometria.asMultiPoint()
            if len(partes) != 1:
                return None, f"multiponto com {len(partes)} partes (use um ponto por feição)"
            ponto = partes[0]
        else:
            ponto = geometria.asPoint()
        try:
            return transformacao.transform(ponto), None
        except Exception as erro:  # QgsCsException
            return None, f"não foi possível converter ao datum: {erro}"

    def _calcula_lote(self, pasta, pontos, data, indice_datum, modelo, feedback, resultados,
                      recusas, parte):
        entrada = os.path.join(pasta, "pontos.csv")
        saida = os.path.join(pasta, "resultado.csv")
        with open(entrada, "w", encoding="utf-8", newline="") as arquivo:
            arquivo.write(f"latitude;longitude;altitude;{COLUNA_ORDEM}\n")
            for ordem, latitude, longitude, altitude in pontos:
                arquivo.write(f"{latitude:.10f};{longitude:.10f};{altitude:.4f};{ordem}\n")
        if os.path.exists(saida):
            os.remove(saida)
        execucao = executa(["lote", entrada, saida, "--formato", "csv", "--saida-formato", "csv",
                            "--continuar", "--separador-milhar", ""]
                           + comuns.opcoes_comuns(indice_datum, modelo, data), feedback,
                           progresso=parte)
        if execucao.cancelada:
            return
        if execucao.codigo not in (SUCESSO, ENTRADA_INVALIDA) or not os.path.exists(saida):
            raise falha(execucao, "calcular os pontos")
        for linha in execucao.erros.splitlines():
            recusada = LINHA_RECUSADA.search(linha)
            if recusada:
                # Line 1 is the header.
                ordem = pontos[int(recusada.group(1)) - 2][0]
                recusas[ordem] = recusada.group(2)
            elif linha.strip():
                feedback.pushWarning(linha)
        with open(saida, encoding="utf-8-sig", newline="") as arquivo:
            leitor = csv.reader(arquivo, delimiter=";")
            cabecalho = next(leitor)
            colunas = [cabecalho.index(coluna) for _, _, coluna in CAMPOS_RESULTADO]
            reais = [tipo == QVariant.Double for _, tipo, _ in CAMPOS_RESULTADO]
            i_ordem = cabecalho.index(COLUNA_ORDEM)
            conversoes = [(c, _numero if real else str) for c, real in zip(colunas, reais)]
            for valores in leitor:
                resultados[int(valores[i_ordem])] = [converte(valores[c])
                                                     for c, converte in conversoes]
