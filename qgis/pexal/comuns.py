# SPDX-License-Identifier: GPL-3.0-or-later
"""Parameters the algorithms share: datum, model and date, as pexal-cli takes them."""

from qgis.core import (QgsCoordinateReferenceSystem, QgsProcessingParameterDateTime,
                       QgsProcessingParameterEnum)
from qgis.PyQt.QtCore import QDate

# Shown name, pexal-cli's datum index, EPSG of the geographic CRS.
DATUMS = [
    ("SIRGAS 2000", 3, 4674),
    ("SAD-69", 0, 4618),
    ("WGS 84", 2, 4326),
    ("Córrego Alegre", 1, 4225),
]

MODELOS = [
    ("Automático (pela data)", "automatico"),
    ("IGRF-14", "igrf14"),
    ("WMM2025", "wmm2025"),
    ("IGRF-10 / WMM2010", "igrf10-wmm2010"),
]

DATUM, MODELO, DATA = "DATUM", "MODELO", "DATA"


def parametro_datum():
    return QgsProcessingParameterEnum(DATUM, "Datum dos cálculos",
                                      options=[d[0] for d in DATUMS], defaultValue=0)


def parametro_modelo():
    return QgsProcessingParameterEnum(MODELO, "Modelo geomagnético",
                                      options=[m[0] for m in MODELOS], defaultValue=0)


def parametro_data(opcional=False):
    return QgsProcessingParameterDateTime(
        DATA, "Data do cálculo", type=QgsProcessingParameterDateTime.Date,
        defaultValue=QDate.currentDate(), optional=opcional)


def datum_escolhido(algoritmo, parametros, contexto):
    """(pexal-cli's datum index, its geographic CRS)."""
    _, indice, epsg = DATUMS[algoritmo.parameterAsEnum(parametros, DATUM, contexto)]
    return indice, QgsCoordinateReferenceSystem(f"EPSG:{epsg}")


def modelo_escolhido(algoritmo, parametros, contexto):
    return MODELOS[algoritmo.parameterAsEnum(parametros, MODELO, contexto)][1]


def texto_data(data):
    """DD/MM/AAAA, the form pexal-cli reads."""
    return data.toString("dd/MM/yyyy")


def data_escolhida(algoritmo, parametros, contexto):
    data = algoritmo.parameterAsDateTime(parametros, DATA, contexto).date()
    return data if data.isValid() else QDate.currentDate()


def numero(valor):
    """A number as pexal-cli reads it by default: decimal comma, no thousands mark, every
    digit of the float kept ("-23,55", "1e-05")."""
    return repr(float(valor)).replace(".", ",")


def numeros_da_extensao(extensao):
    """SUL OESTE NORTE LESTE of a rectangle in geographic degrees, for --area."""
    return [numero(extensao.yMinimum()), numero(extensao.xMinimum()),
            numero(extensao.yMaximum()), numero(extensao.xMaximum())]


def opcoes_comuns(indice_datum, modelo, data):
    """The options of every run (pexal-cli's separators are fixed: decimal comma)."""
    return ["--datum", indice_datum, "--modelo", modelo, "--data", texto_data(data)]


def ajuda(texto):
    """Help text with the note on how the plugin works."""
    return (texto + "<p>Os cálculos são feitos pelo <b>pexal-cli</b> instalado (pacote "
            "pexal), achado no PATH ou no caminho das configurações do provedor PEXAL.</p>")
