# SPDX-License-Identifier: GPL-3.0-or-later
# The built-in models: the published files in core/geomag/dados are read and
# checked at build time by the program's own readers, then embedded as texts
# into pexal_core, which makes the models from them on first use.
add_executable(pexal_gera_textos_modelos
    core/geomag/gerador/GeraTextosModelos.cpp
    core/geomag/LeitorModelos.cpp
    core/geomag/ModeloCampo.cpp
    core/geomag/MontaModelos.cpp
    core/text/Codificacao.cpp)
target_include_directories(pexal_gera_textos_modelos PRIVATE ${PEXAL_CORE_DIR})

set(PEXAL_DADOS_MODELOS ${CMAKE_CURRENT_SOURCE_DIR}/core/geomag/dados)
set(PEXAL_ARQUIVOS_MODELOS
    TextoIgrf10=${PEXAL_DADOS_MODELOS}/igrf10coeffs.txt
    TextoWmm2010=${PEXAL_DADOS_MODELOS}/WMM2010.COF
    TextoIgrf14=${PEXAL_DADOS_MODELOS}/igrf14coeffs.txt
    TextoWmm2025=${PEXAL_DADOS_MODELOS}/WMM2025.COF
    TextoWmmhr2025=${PEXAL_DADOS_MODELOS}/WMMHR.COF)
set(PEXAL_TEXTOS_GERADOS ${CMAKE_CURRENT_BINARY_DIR}/geomag/TextosModelos.cpp)

add_custom_command(
    OUTPUT ${PEXAL_TEXTOS_GERADOS}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/geomag
    COMMAND pexal_gera_textos_modelos ${PEXAL_TEXTOS_GERADOS} ${PEXAL_ARQUIVOS_MODELOS}
    DEPENDS pexal_gera_textos_modelos ${PEXAL_DADOS_MODELOS}/igrf10coeffs.txt
            ${PEXAL_DADOS_MODELOS}/WMM2010.COF ${PEXAL_DADOS_MODELOS}/igrf14coeffs.txt
            ${PEXAL_DADOS_MODELOS}/WMM2025.COF ${PEXAL_DADOS_MODELOS}/WMMHR.COF
    COMMENT "Checking and embedding the coefficient files"
    VERBATIM)
target_sources(pexal_core PRIVATE ${PEXAL_TEXTOS_GERADOS})
