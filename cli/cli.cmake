# SPDX-License-Identifier: GPL-3.0-or-later
# The command line pexal-cli: option parsing and printing over pexal_core.
# Everything but main() is a library, so that the tests can reach it.
if(CMAKE_CROSSCOMPILING)
    # Header-only: the Debian package's headers alone, not all of /usr/include.
    set(PEXAL_CLI11_HEADERS /usr/include/CLI CACHE PATH "CLI11 headers (folder CLI)")
    file(COPY ${PEXAL_CLI11_HEADERS} DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/cli11)
    add_library(CLI11::CLI11 INTERFACE IMPORTED)
    target_include_directories(CLI11::CLI11 INTERFACE ${CMAKE_CURRENT_BINARY_DIR}/cli11)
else()
    find_package(CLI11 CONFIG REQUIRED)
endif()
add_library(pexal_cli STATIC
    cli/AvisoValidade.cpp
    cli/CodigosSaida.cpp
    cli/ComandoAzimute.cpp
    cli/ComandoCarta.cpp
    cli/ComandoFolhas.cpp
    cli/CapturaSinais.cpp
    cli/ComandoLote.cpp
    cli/ComandoMeridiano.cpp
    cli/ComandoPoligonal.cpp
    cli/ComandoPonto.cpp
    cli/ErrosDeUso.cpp
    cli/FormatoAmbiente.cpp
    cli/ModelosCli.cpp
    cli/NomesOpcoes.cpp
    cli/NumerosDasOpcoes.cpp
    cli/ObservadorTerminal.cpp
    cli/OpcoesComuns.cpp
    cli/PontoDasOpcoes.cpp
    cli/SistemaOperacional.cpp
    cli/TabelaComandos.cpp)
target_include_directories(pexal_cli PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
# GDAL (gis/) and Qt (desenho/) only in the modules that pexal-cli loads on
# first use (modulos/), found beside it in the build tree and in
# LIBDIR/pexal when installed.
target_link_libraries(pexal_cli PUBLIC pexal_core pexal_saidas pexal_modulos CLI11::CLI11)
if(TARGET pexal_modulo_gis)
    target_sources(pexal_cli PRIVATE cli/ComandoGrade.cpp)
    target_compile_definitions(pexal_cli PUBLIC PEXAL_COM_MODULO_GIS)
endif()

add_executable(pexal-cli cli/PexalCli.cpp)
target_link_libraries(pexal-cli PRIVATE pexal_cli)
if(WIN32)
    set(PEXAL_CLI_MANIFEST ${CMAKE_CURRENT_SOURCE_DIR}/cli/pexal-cli.manifest)
    configure_file(cli/pexal-cli.rc.in ${CMAKE_CURRENT_BINARY_DIR}/pexal-cli.rc @ONLY)
    target_sources(pexal-cli PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/pexal-cli.rc)
endif()
install(TARGETS pexal-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# `diagrama` and the .svg map of `grade` draw through the module pexal-desenho.
if(TARGET pexal_modulo_desenho)
    target_sources(pexal_cli PRIVATE cli/ComandoDiagrama.cpp)
    target_compile_definitions(pexal_cli PUBLIC PEXAL_COM_MODULO_DESENHO)
    add_dependencies(pexal-cli pexal_modulo_desenho)
endif()
if(TARGET pexal_modulo_gis)
    add_dependencies(pexal-cli pexal_modulo_gis)
endif()
