# SPDX-License-Identifier: GPL-3.0-or-later
# pexal_desenho: the declination diagram and the isogonic map painted with Qt
# Gui and Svg, and their export to SVG, PDF and PNG; no widgets. The window
# links it; pexal-cli loads it as the module pexal-desenho.so on first use.
# The map's country outlines are a resource. Without Qt Svg (the Windows
# build when Debian's archive does not serve its source) no SVG export:
# PEXAL_SEM_SVG, and the windows offer PDF and PNG only.
find_package(Qt6 REQUIRED COMPONENTS Gui OPTIONAL_COMPONENTS Svg)

add_library(pexal_desenho STATIC
    desenho/AplicacaoGrafica.cpp
    desenho/DesenhoDiagrama.cpp
    desenho/DesenhoMapa.cpp
    desenho/DesenhoPoligonal.cpp
    desenho/Exportacao.cpp)
target_include_directories(pexal_desenho PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(pexal_desenho PUBLIC pexal_core Qt6::Gui)
if(TARGET Qt6::Svg)
    target_link_libraries(pexal_desenho PUBLIC Qt6::Svg)
else()
    target_compile_definitions(pexal_desenho PUBLIC PEXAL_SEM_SVG)
endif()
qt_add_resources(pexal_desenho contornos_mapa PREFIX /mapa BASE desenho/dados
                 FILES desenho/dados/contornos-america-do-sul.txt)

# Loaded with dlopen, so ELF only.
if(NOT WIN32)
    set_property(TARGET pexal_core pexal_desenho PROPERTY POSITION_INDEPENDENT_CODE ON)
    add_library(pexal_modulo_desenho MODULE desenho/ModuloDesenhoQt.cpp)
    # The outlines' resource is an object library: it links where the module does.
    target_link_libraries(pexal_modulo_desenho PRIVATE pexal_desenho)
    set_target_properties(pexal_modulo_desenho PROPERTIES
        PREFIX "" OUTPUT_NAME pexal-desenho
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_link_options(pexal_modulo_desenho PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL)
    install(TARGETS pexal_modulo_desenho LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/pexal)
endif()
