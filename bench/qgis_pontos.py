#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times "Declinação em camada de pontos" on N random points in Brazil (UTM 23S
memory layer to a GeoPackage), and pexal-cli lote alone on the same points.

    QT_QPA_PLATFORM=offscreen PEXAL_CLI=build/release/pexal-cli \
        PEXAL_QGIS_PLUGIN=build/release/qgis /usr/bin/python3 bench/qgis_pontos.py [N]
"""

import os
import random
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, "/usr/share/qgis/python/plugins")
from qgis.core import (QgsApplication, QgsCoordinateReferenceSystem,  # noqa: E402
                       QgsCoordinateTransform, QgsFeature, QgsField, QgsGeometry,
                       QgsPointXY, QgsProcessingContext, QgsProcessingFeedback, QgsProject,
                       QgsVectorLayer)
from qgis.PyQt.QtCore import QVariant  # noqa: E402

aplicacao = QgsApplication([], False)
aplicacao.initQgis()
from processing.core.Processing import Processing  # noqa: E402

Processing.initialize()
sys.path.insert(0, os.environ["PEXAL_QGIS_PLUGIN"])
import pexal  # noqa: E402
import processing  # noqa: E402

plugin = pexal.classFactory(None)
plugin.initProcessing()

n = int(sys.argv[1]) if len(sys.argv) > 1 else 100000
random.seed(1)
pontos = [(random.uniform(-25, -15), random.uniform(-48, -42)) for _ in range(n)]
sirgas = QgsCoordinateReferenceSystem("EPSG:4674")
utm = QgsCoordinateReferenceSystem("EPSG:31983")
camada = QgsVectorLayer("Point?crs=EPSG:31983", "pontos", "memory")
camada.dataProvider().addAttributes([QgsField("id", QVariant.Int)])
camada.updateFields()
transformacao = QgsCoordinateTransform(sirgas, utm, QgsProject.instance())
feicoes = []
for i, (lat, lon) in enumerate(pontos):
    f = QgsFeature(camada.fields())
    f.setGeometry(QgsGeometry.fromPointXY(transformacao.transform(QgsPointXY(lon, lat))))
    f.setAttributes([i])
    feicoes.append(f)
camada.dataProvider().addFeatures(feicoes)

with tempfile.TemporaryDirectory() as pasta:
    contexto = QgsProcessingContext()
    contexto.setProject(QgsProject.instance())
    inicio = time.monotonic()
    resultado = processing.run("pexal:declinacao_pontos", {
        "INPUT": camada, "DATA": "2025-06-15", "DATUM": 0,
        "OUTPUT": os.path.join(pasta, "saida.gpkg")}, context=contexto,
        feedback=QgsProcessingFeedback())
    provedor = time.monotonic() - inicio

    entrada = os.path.join(pasta, "pontos.csv")
    with open(entrada, "w") as arquivo:
        arquivo.write("latitude;longitude;altitude;i\n")
        for i, (lat, lon) in enumerate(pontos):
            arquivo.write(f"{lat:.10f};{lon:.10f};0;{i}\n")
    inicio = time.monotonic()
    subprocess.run([os.environ["PEXAL_CLI"], "lote", entrada, os.path.join(pasta, "r.csv"),
                    "--formato", "csv", "--datum", "3", "--data", "15/06/2025"], check=True)
    lote = time.monotonic() - inicio

print(f"{n} pontos: provedor (UTM 23S -> GeoPackage) {provedor:.2f} s; "
      f"pexal-cli lote sozinho {lote:.2f} s; calculados {resultado['CALCULADOS']}")
