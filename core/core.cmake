# SPDX-License-Identifier: GPL-3.0-or-later
# pexal_core: every calculation, text routine, model and the batch, in
# standard C++20. Nothing here includes Qt, GDAL or anything of cli/ or gui/.
set(PEXAL_CORE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/core)

add_library(pexal_core STATIC
    core/text/AlgarismosDecimais.cpp
    core/text/Campos.cpp
    core/text/Codificacao.cpp
    core/text/Datas.cpp
    core/text/FormatoRegional.cpp
    core/text/LeituraCampos.cpp
    core/text/LeituraDecimal.cpp
    core/text/Numeros.cpp
    core/text/Sexagesimal.cpp
    core/geomag/CalculaDeclinacao.cpp
    core/geomag/DataParaAno.cpp
    core/geomag/LeitorModelos.cpp
    core/geomag/ModeloCampo.cpp
    core/geomag/ModeloGeomagnetico.cpp
    core/geomag/ModelosEmbutidos.cpp
    core/geomag/MontaModelos.cpp
    core/geodesy/Convergencia.cpp
    core/geodesy/Meridianos.cpp
    core/geodesy/SistemasPlanos.cpp
    core/geodesy/UTransf.cpp
    core/sheets/Folhas.cpp
    core/calc/Arquivos.cpp
    core/calc/Azimutes.cpp
    core/calc/CaixasPonto.cpp
    core/calc/CalculaPonto.cpp
    core/calc/Calculo.cpp
    core/calc/DiagramaDeclinacao.cpp
    core/calc/EscolhaModelo.cpp
    core/calc/EstadoCalculo.cpp
    core/calc/FonteDecodificada.cpp
    core/calc/LeitorLinhas.cpp
    core/calc/LinhaResultado.cpp
    core/calc/GradeDeclinacao.cpp
    core/calc/Isolinhas.cpp
    core/calc/EntradaCsv.cpp
    core/calc/Lote.cpp
    core/calc/RegistrosLote.cpp
    core/calc/SaidaCsv.cpp
    core/calc/NomeSaida.cpp
    core/calc/RotulosModelos.cpp
    core/calc/TextosJanelas.cpp)

# The version header is generated into the build tree beside the core's headers.
configure_file(core/Versao.h.in ${CMAKE_CURRENT_BINARY_DIR}/core/Versao.h @ONLY)
target_include_directories(pexal_core PUBLIC ${PEXAL_CORE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/core)
# The batch and the declination grid work on std::thread.
find_package(Threads REQUIRED)
target_link_libraries(pexal_core PUBLIC Threads::Threads)

include(core/geomag.cmake)
