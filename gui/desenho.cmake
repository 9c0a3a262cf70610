# SPDX-License-Identifier: GPL-3.0-or-later
# pexal_desenho: the declination diagram painted with Qt Gui and Svg, without
# widgets, for the windows and for `pexal-cli diagrama`.
find_package(Qt6 REQUIRED COMPONENTS Gui Svg)

add_library(pexal_desenho STATIC gui/GuiDesenhoDiagrama.cpp)
target_include_directories(pexal_desenho PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(pexal_desenho PUBLIC pexal_core Qt6::Gui Qt6::Svg)

# pexal_mapa: the isogonic map painted with Qt Gui and Svg, over the country
# outlines that the program carries as a resource.
add_library(pexal_mapa STATIC gui/GuiDesenhoMapa.cpp)
target_include_directories(pexal_mapa PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(pexal_mapa PUBLIC pexal_core Qt6::Gui Qt6::Svg)
qt_add_resources(pexal_mapa contornos_mapa PREFIX /mapa BASE gui/dados
                 FILES gui/dados/contornos-america-do-sul.txt)
