# SPDX-License-Identifier: GPL-3.0-or-later
# pexal_core: every calculation, text routine, model and the batch, in
# standard C++20. Nothing here includes Qt, GDAL or anything of cli/ or gui/.
set(PEXAL_CORE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/core)

add_library(pexal_core STATIC
    # text/: numbers, angles, dates, encodings, errors
    core/text/AlgarismosDecimais.cpp
    core/text/Campos.cpp
    core/text/Codificacao.cpp
    core/text/Datas.cpp
    core/text/FormatoRegional.cpp
    core/text/LeituraAngulo.cpp
    core/text/LeituraCampos.cpp
    core/text/LeituraDecimal.cpp
    core/text/Numeros.cpp
    core/text/Sexagesimal.cpp
    # geomag/: field models, readers, catalogue, automatic choice, synthesis
    core/geomag/AmbienteModelos.cpp
    core/geomag/DataParaAno.cpp
    core/geomag/ElementosCampo.cpp
    core/geomag/EscolhaModelo.cpp
    core/geomag/LeitorModelos.cpp
    core/geomag/ModeloCampo.cpp
    core/geomag/ModeloGeomagnetico.cpp
    core/geomag/ModelosEmbutidos.cpp
    core/geomag/MontaModelos.cpp
    core/geomag/SinteseGrauBaixo.cpp
    core/geomag/SomasPorOrdem.cpp
    # geodesy/: datums, plane systems, convergence, meridians
    core/geodesy/Convergencia.cpp
    core/geodesy/GeodesicaParaPlano.cpp
    core/geodesy/Meridianos.cpp
    core/geodesy/SistemasPlanos.cpp
    core/geodesy/UTransf.cpp
    # sheets/: map-sheet names
    core/sheets/Articulacao.cpp
    core/sheets/CsvFolhas.cpp
    core/sheets/Folhas.cpp
    # ponto/: request, point calculation, result line, azimuths, traverses
    core/ponto/Azimutes.cpp
    core/ponto/CalculaPonto.cpp
    core/ponto/Calculo.cpp
    core/ponto/DeclinacoesDoModelo.cpp
    core/ponto/LeituraLados.cpp
    core/ponto/LinhaResultado.cpp
    core/ponto/Memorial.cpp
    core/ponto/Poligonal.cpp
    core/ponto/RelatorioPoligonal.cpp
    core/ponto/Rumos.cpp
    core/ponto/TabelaCampo.cpp
    core/ponto/TextosPoligonal.cpp
    # mapas/: grid, isolines, diagram data
    core/mapas/DiagramaDeclinacao.cpp
    core/mapas/GradeDeclinacao.cpp
    core/mapas/Isolinhas.cpp
    # lote/: the batch: lines, workers, files, CSV, records
    core/lote/Arquivos.cpp
    core/lote/BlocoLinhas.cpp
    core/lote/EntradaCsv.cpp
    core/lote/EntregaOrdenada.cpp
    core/lote/FonteDecodificada.cpp
    core/lote/LeitorLinhas.cpp
    core/lote/LinhaLote.cpp
    core/lote/Lote.cpp
    core/lote/NomeSaida.cpp
    core/lote/OficinaLote.cpp
    core/lote/RegistrosLote.cpp
    core/lote/SaidaCsv.cpp
    core/lote/SaidaTexto.cpp)
# The version header is generated into the build tree beside the core's headers.
configure_file(core/Versao.h.in ${CMAKE_CURRENT_BINARY_DIR}/core/Versao.h @ONLY)
target_include_directories(pexal_core PUBLIC ${PEXAL_CORE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/core)
# The batch and the declination grid work on std::thread.
find_package(Threads REQUIRED)
target_link_libraries(pexal_core PUBLIC Threads::Threads)

include(core/geomag.cmake)
