# SPDX-License-Identifier: GPL-3.0-or-later
# pexal_estado: the main window's state without Qt (its point boxes, the texts
# it hands to the other windows, the model labels), over pexal_core. Built
# also without the windows, for its tests.
add_library(pexal_estado STATIC
    gui/estado/CaixasPonto.cpp
    gui/estado/CalculoJanela.cpp
    gui/estado/EstadoCalculo.cpp
    gui/estado/RotulosModelos.cpp
    gui/estado/TextosJanelas.cpp)
target_include_directories(pexal_estado PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(pexal_estado PUBLIC pexal_core)
