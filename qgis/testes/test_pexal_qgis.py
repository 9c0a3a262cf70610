# SPDX-License-Identifier: GPL-3.0-or-later
"""The PEXAL Processing provider run headless on small layers in two CRSs."""

import os
import subprocess
import time

import pytest
from conftest import PEXAL_CLI, numero, ponto_detalhes
from qgis.core import (NULL, QgsCoordinateReferenceSystem, QgsCoordinateTransform,
                       QgsFeature, QgsField, QgsGeometry, QgsPointXY, QgsProcessingContext,
                       QgsProcessingException, QgsProcessingFeedback, QgsProject,
                       QgsRasterLayer, QgsVectorLayer)
from qgis.PyQt.QtCore import QVariant

import processing

SIRGAS = QgsCoordinateReferenceSystem("EPSG:4674")
UTM_23S = QgsCoordinateReferenceSystem("EPSG:31983")

# Points in and near São Paulo state (lat, lon) with a name and a number.
PONTOS = [(-23.55, -46.63, "sé", 1), (-22.9068, -43.1729, "rio", 2),
          (-24.01, -46.41, "santos", 3), (-21.1775, -47.8103, "ribeirão", 4)]
DATA = "15/06/2025"


class Retorno(QgsProcessingFeedback):
    """Keeps the errors and warnings reported; cancels when a command starts if asked."""

    def __init__(self, cancela_no_comando=False):
        super().__init__()
        self.erros = []
        self.avisos = []
        self.cancela_no_comando = cancela_no_comando

    def reportError(self, erro, fatal=False):  # noqa: N802
        self.erros.append(erro)

    def pushWarning(self, aviso):  # noqa: N802
        self.avisos.append(aviso)

    def pushCommandInfo(self, info):  # noqa: N802
        if self.cancela_no_comando:
            self.cancel()


def camada_de_pontos(crs, pontos, campos_extras=()):
    """A memory layer in `crs` with the points given in SIRGAS 2000 (None: no geometry)."""
    camada = QgsVectorLayer(f"Point?crs={crs.authid()}", "pontos", "memory")
    dados = camada.dataProvider()
    dados.addAttributes([QgsField("nome", QVariant.String), QgsField("n", QVariant.Int)]
                        + [QgsField(nome, tipo) for nome, tipo in campos_extras])
    camada.updateFields()
    transformacao = QgsCoordinateTransform(SIRGAS, crs, QgsProject.instance())
    feicoes = []
    for latitude, longitude, *atributos in pontos:
        feicao = QgsFeature(camada.fields())
        if latitude is not None:
            ponto = transformacao.transform(QgsPointXY(longitude, latitude))
            feicao.setGeometry(QgsGeometry.fromPointXY(ponto))
        feicao.setAttributes(list(atributos))
        feicoes.append(feicao)
    dados.addFeatures(feicoes)
    return camada


def executa(algoritmo, parametros, retorno=None):
    contexto = QgsProcessingContext()
    contexto.setProject(QgsProject.instance())
    return processing.run(f"pexal:{algoritmo}", parametros, context=contexto,
                          feedback=retorno or Retorno())


def test_provedor_lista_os_quatro_algoritmos(registro):
    provedor = registro.providerById("pexal")
    assert provedor is not None and provedor.name() == "PEXAL"
    nomes = {a.name(): a.displayName() for a in provedor.algorithms()}
    assert nomes == {"declinacao_pontos": "Declinação em camada de pontos",
                     "grade_isogonas": "Grade de declinação e isógonas",
                     "articulacao_folhas": "Articulação de folhas",
                     "diagrama_folha": "Diagrama de declinação da folha"}
    for algoritmo in provedor.algorithms():
        assert "pexal-cli" in algoritmo.shortHelpString()


@pytest.mark.parametrize("crs", [SIRGAS, UTM_23S], ids=["EPSG4674", "EPSG31983"])
def test_pontos_iguais_ao_ponto_do_pexal_cli(crs):
    # A point outside the latitude range and one without geometry are refused, not fatal.
    pontos = PONTOS[:2] + [(-95.0, -46.0, "fora", 9), (None, None, "vazio", 8)] + PONTOS[2:]
    if crs == UTM_23S:
        pontos.pop(2)  # no UTM coordinates south of the pole
    camada = camada_de_pontos(crs, pontos)
    retorno = Retorno()
    resultado = executa("declinacao_pontos", {
        "INPUT": camada, "DATA": "2025-06-15", "ALTITUDE": 750, "DATUM": 0, "MODELO": 0,
        "OUTPUT": "memory:"}, retorno)
    saida = resultado["OUTPUT"]
    assert saida.crs() == crs
    feicoes = list(saida.getFeatures())
    assert [f["nome"] for f in feicoes] == [p[2] for p in pontos]
    assert [f["n"] for f in feicoes] == [p[3] for p in pontos]
    for (latitude, longitude, nome, _), feicao in zip(pontos, feicoes):
        if latitude is None or latitude < -90:
            assert feicao["declinacao"] == NULL, nome
            continue
        esperado = ponto_detalhes(latitude, longitude, DATA, altitude=750)
        assert feicao["declinacao"] == pytest.approx(numero(esperado["declinação (graus)"]),
                                                     abs=2e-6), nome
        assert feicao["variacao_anual"] == pytest.approx(
            numero(esperado["variação anual (graus/ano)"]), abs=2e-6)
        assert feicao["convergencia"] == pytest.approx(numero(esperado["convergência (graus)"]),
                                                       abs=2e-6)
        assert feicao["declinacao_quadricula"] == pytest.approx(
            numero(esperado["declinação de quadrícula (graus)"]), abs=2e-6)
        assert feicao["modelo"] == esperado["modelo"]
        assert feicao["data_calculo"] == DATA
        assert feicao.geometry().asPoint() == camada.getFeature(feicao.id()).geometry().asPoint()
    vazias = [f.id() for f, p in zip(camada.getFeatures(), pontos) if p[0] is None or p[0] < -90]
    assert len(retorno.erros) == len(vazias)
    for fid, erro in zip(vazias, retorno.erros):
        assert erro.startswith(f"Feição {fid}:")
    assert resultado["RECUSADOS"] == len(vazias)


def test_data_e_altitude_dos_campos():
    pontos = [(-23.55, -46.63, "a", 1, "01/01/2000", 0.0),
              (-23.55, -46.63, "b", 2, "2010-07-01", 3000.0),
              (-23.55, -46.63, "c", 3, "31/02/2020", None),
              (-23.55, -46.63, "d", 4, "01/01/2000", None)]
    camada = camada_de_pontos(SIRGAS, pontos, [("quando", QVariant.String),
                                               ("alt", QVariant.Double)])
    retorno = Retorno()
    saida = executa("declinacao_pontos", {
        "INPUT": camada, "CAMPO_DATA": "quando", "ALTITUDE": 100, "CAMPO_ALTITUDE": "alt",
        "DATUM": 0, "MODELO": 1, "OUTPUT": "memory:"}, retorno)["OUTPUT"]
    feicoes = list(saida.getFeatures())
    for (latitude, longitude, nome, _, data, altitude), feicao in zip(pontos, feicoes):
        if nome == "c":
            assert feicao["declinacao"] == NULL
            continue
        texto = data if "/" in data else "/".join(reversed(data.split("-")))
        esperado = ponto_detalhes(latitude, longitude, texto,
                                  altitude=100 if altitude is None else altitude,
                                  modelo="igrf14")
        assert feicao["declinacao"] == pytest.approx(numero(esperado["declinação (graus)"]),
                                                     abs=2e-6), nome
        assert feicao["data_calculo"] == texto
    # Three dates, three values; the bad date reported by its feature.
    assert len({f["declinacao"] for f in feicoes[:2]}) == 2
    assert len(retorno.erros) == 1 and "31/02/2020" in retorno.erros[0]


def test_cancelar_para_o_pexal_cli(tmp_path):
    # A grid of some millions of nodes: seconds of work, stopped at once.
    inicio = time.monotonic()
    resultado = executa("grade_isogonas", {
        "EXTENT": "-74,-34,-34,6 [EPSG:4674]", "PASSO": 0.005, "DATA": "2025-06-15",
        "DATUM": 0, "MODELO": 0, "INTERVALO": 1, "OUTPUT": str(tmp_path / "g.tif"),
        "ISOGONAS": str(tmp_path / "i.gpkg")}, Retorno(cancela_no_comando=True))
    assert time.monotonic() - inicio < 5
    assert resultado == {} or not os.path.exists(tmp_path / "i.gpkg")
    camada = camada_de_pontos(SIRGAS, PONTOS)
    resultado = executa("declinacao_pontos", {"INPUT": camada, "OUTPUT": "memory:"},
                        Retorno(cancela_no_comando=True))
    assert resultado.get("OUTPUT") is None or resultado["OUTPUT"].featureCount() == 0


def test_grade_e_isogonas_em_utm(tmp_path):
    # An extent in UTM 23S around São Paulo, taken to SIRGAS 2000 geographic.
    resultado = executa("grade_isogonas", {
        "EXTENT": "300000,400000,7350000,7450000 [EPSG:31983]", "PASSO": 0.05,
        "DATA": "2025-06-15", "DATUM": 0, "MODELO": 0, "INTERVALO": 0.1,
        "OUTPUT": str(tmp_path / "g.tif"), "ISOGONAS": str(tmp_path / "i.gpkg")})
    grade = QgsRasterLayer(resultado["OUTPUT"], "grade")
    assert grade.isValid() and grade.bandCount() == 2 and grade.crs() == SIRGAS
    extensao = grade.extent()
    assert -47.0 < extensao.xMinimum() < -45.9 and -24.0 < extensao.yMinimum() < -23.0
    # A node: the cell centre of row 0, column 0.
    x = extensao.xMinimum() + grade.rasterUnitsPerPixelX() / 2
    y = extensao.yMaximum() - grade.rasterUnitsPerPixelY() / 2
    valor, certo = grade.dataProvider().sample(QgsPointXY(x, y), 1)
    assert certo
    esperado = ponto_detalhes(y, x, DATA)
    assert valor == pytest.approx(numero(esperado["declinação (graus)"]), abs=1e-4)
    isogonas = QgsVectorLayer(resultado["ISOGONAS"], "isogonas")
    assert isogonas.isValid() and isogonas.featureCount() > 0
    # Every 0.1 degree from 0.
    assert all(abs(f["declinacao"] * 10 - round(f["declinacao"] * 10)) < 1e-9
               for f in isogonas.getFeatures())


def test_grade_e_folhas_movem_a_barra_de_progresso(tmp_path):
    # pexal-cli's progress lines move the bar step by step to the end, and
    # none of them is taken for a message.
    casos = [("grade_isogonas", {
        "EXTENT": "-60,-40,-20,0 [EPSG:4674]", "PASSO": 0.02, "DATA": "2025-06-15",
        "DATUM": 0, "MODELO": 0, "INTERVALO": 1, "OUTPUT": str(tmp_path / "g.tif"),
        "ISOGONAS": str(tmp_path / "i.gpkg")}),
        ("articulacao_folhas", {"EXTENT": "-50,-44,-26,-20 [EPSG:4674]", "ESCALA": 5,
                                "OUTPUT": str(tmp_path / "f.gpkg")})]
    for algoritmo, parametros in casos:
        retorno = Retorno()
        valores = []
        retorno.progressChanged.connect(valores.append)
        executa(algoritmo, parametros, retorno)
        assert retorno.erros == [] and retorno.avisos == [], algoritmo
        assert len(set(valores)) >= 10, (algoritmo, valores)
        assert valores == sorted(valores), algoritmo
        assert max(valores) == pytest.approx(100), algoritmo


def test_grade_recebe_a_extensao_e_o_passo_com_todos_os_digitos(tmp_path):
    # pexal-cli reads a decimal comma: the corner and the step reach it whole.
    resultado = executa("grade_isogonas", {
        "EXTENT": "-46.123456789012,-46.0,-23.5,-23.4 [EPSG:4674]", "PASSO": 0.012345,
        "DATA": "2025-06-15", "DATUM": 0, "MODELO": 0, "INTERVALO": 0.25,
        "OUTPUT": str(tmp_path / "g.tif"), "ISOGONAS": str(tmp_path / "i.gpkg")})
    grade = QgsRasterLayer(resultado["OUTPUT"], "grade")
    assert grade.isValid()
    assert grade.rasterUnitsPerPixelX() == pytest.approx(0.012345, abs=1e-15)
    # The first node (a cell centre) is the extent's north-west corner.
    assert grade.extent().xMinimum() + 0.012345 / 2 == pytest.approx(-46.123456789012, abs=1e-12)
    assert grade.extent().yMaximum() - 0.012345 / 2 == pytest.approx(-23.4, abs=1e-12)


@pytest.mark.parametrize("extensao", ["-47,-46.4,-24,-23.4 [EPSG:4674]",
                                      "300000,360000,7350000,7400000 [EPSG:31983]"])
def test_folhas_com_os_nomes_da_janela(tmp_path, extensao):
    resultado = executa("articulacao_folhas", {
        "EXTENT": extensao, "ESCALA": 3, "DATUM": 0, "OUTPUT": str(tmp_path / "f.gpkg")})
    folhas = QgsVectorLayer(resultado["OUTPUT"], "folhas")
    assert folhas.isValid() and folhas.crs() == SIRGAS
    feicoes = list(folhas.getFeatures())
    assert feicoes
    area = 0.0
    for feicao in feicoes:
        caixa = feicao.geometry().boundingBox()
        assert (caixa.width(), caixa.height()) == (0.5, 0.5)
        area += feicao.geometry().area()
        centro = caixa.center()
        from pexal.alg_diagrama import compacto
        nomes = subprocess.run([PEXAL_CLI, "carta", "--", compacto(centro.y()),
                                compacto(centro.x())],
                               capture_output=True, text=True, check=True).stdout.split()
        assert feicao["nome"] == nomes[3]
        assert feicao["escala"] == 100000
    # No two frames overlap: their union has the area of their sum.
    uniao = QgsGeometry.unaryUnion([f.geometry() for f in feicoes])
    assert uniao.area() == pytest.approx(area, rel=1e-12)


def test_diagrama_da_folha_e_do_ponto(tmp_path):
    resultado = executa("diagrama_folha", {"FOLHA": "SF-23-Y-C", "DATA": "2025-06-15",
                                           "OUTPUT": str(tmp_path / "d.svg")})
    assert "<svg" in open(resultado["OUTPUT"], encoding="utf-8").read()
    resultado = executa("diagrama_folha", {"PONTO": "333000,7395000 [EPSG:31983]",
                                           "OUTPUT": str(tmp_path / "d.png")})
    assert open(resultado["OUTPUT"], "rb").read(8) == b"\x89PNG\r\n\x1a\n"
    with pytest.raises(QgsProcessingException):
        executa("diagrama_folha", {"OUTPUT": str(tmp_path / "x.svg")})


def test_sem_pexal_cli_diz_o_que_instalar(monkeypatch):
    monkeypatch.setenv("PEXAL_CLI", "/nao/existe/pexal-cli")
    with pytest.raises(QgsProcessingException, match="apt install pexal"):
        executa("articulacao_folhas", {"EXTENT": "-47,-46,-24,-23 [EPSG:4674]", "ESCALA": 0,
                                       "OUTPUT": "memory:"})


# Debian's /usr/bin/qgis_process passes --noversioncheck, which 3.22's
# qgis_process refuses; the program itself is qgis_process.bin.
QGIS_PROCESS = next((p for p in ("/usr/bin/qgis_process.bin", "/usr/bin/qgis_process")
                     if os.path.exists(p)), None)


@pytest.mark.skipif(QGIS_PROCESS is None, reason="qgis_process não instalado (pacote qgis)")
def test_qgis_process_lista_e_executa(tmp_path):
    import json

    ambiente = dict(os.environ, HOME=str(tmp_path), QGIS_PLUGINPATH=os.environ["PEXAL_QGIS_PLUGIN"])

    def qgis_process(*argumentos):
        return subprocess.run([QGIS_PROCESS, *argumentos], capture_output=True, text=True,
                              env=ambiente, timeout=120)

    assert qgis_process("plugins", "enable", "pexal").returncode == 0
    lista = qgis_process("list").stdout
    bloco = lista[lista.index("\nPEXAL\n"):].split("\n\n")[0]
    assert sorted(linha.split("\t")[1] for linha in bloco.splitlines() if "\t" in linha) == [
        "pexal:articulacao_folhas", "pexal:declinacao_pontos", "pexal:diagrama_folha",
        "pexal:grade_isogonas"]
    execucao = qgis_process("run", "pexal:articulacao_folhas", "--json", "--",
                            "EXTENT=-47,-46.4,-24,-23.4 [EPSG:4674]", "ESCALA=3",
                            f"OUTPUT={tmp_path / 'f.gpkg'}")
    assert execucao.returncode == 0, execucao.stderr
    resposta = json.loads(execucao.stdout)
    folhas = QgsVectorLayer(resposta["results"]["OUTPUT"], "folhas")
    assert sorted(f["nome"] for f in folhas.getFeatures()) == [
        "SF-23-Y-C-III", "SF-23-Y-C-VI", "SF-23-Y-D-I", "SF-23-Y-D-IV"]
