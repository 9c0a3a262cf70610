# The coefficient table is generated at build time from the published files in
# core/geomag/dados and compiled into pexal_core.
add_executable(pexal_gera_tabela ${CMAKE_CURRENT_SOURCE_DIR}/core/geomag/gerador/GeraTabela.cpp)
target_include_directories(pexal_gera_tabela PRIVATE ${PEXAL_CORE_DIR})

set(PEXAL_DADOS_IGRF ${CMAKE_CURRENT_SOURCE_DIR}/core/geomag/dados/igrf10coeffs.txt)
set(PEXAL_DADOS_WMM ${CMAKE_CURRENT_SOURCE_DIR}/core/geomag/dados/WMM2010.COF)
set(PEXAL_TABELA_GERADA ${CMAKE_CURRENT_BINARY_DIR}/geomag/TabelaCoeficientes.cpp)

add_custom_command(
    OUTPUT ${PEXAL_TABELA_GERADA}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/geomag
    COMMAND pexal_gera_tabela ${PEXAL_DADOS_IGRF} ${PEXAL_DADOS_WMM} ${PEXAL_TABELA_GERADA}
    DEPENDS pexal_gera_tabela ${PEXAL_DADOS_IGRF} ${PEXAL_DADOS_WMM}
    COMMENT "Generating the coefficient table from IGRF-10 and WMM2010"
    VERBATIM)
target_sources(pexal_core PRIVATE ${PEXAL_TABELA_GERADA})
