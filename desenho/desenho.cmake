# SPDX-License-Identifier: GPL-3.0-or-later
# pexal_desenho: the declination diagram and the isogonic map painted with Qt
# Gui and Svg, and their export to SVG, PDF and PNG; no widgets, so the window
# and `pexal-cli` both use it. The map's country outlines are a resource.
find_package(Qt6 REQUIRED COMPONENTS Gui Svg)

add_library(pexal_desenho STATIC
    desenho/DesenhoDiagrama.cpp
    desenho/DesenhoMapa.cpp)
target_include_directories(pexal_desenho PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(pexal_desenho PUBLIC pexal_core Qt6::Gui Qt6::Svg)
qt_add_resources(pexal_desenho contornos_mapa PREFIX /mapa BASE desenho/dados
                 FILES desenho/dados/contornos-america-do-sul.txt)
