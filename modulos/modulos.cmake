# SPDX-License-Identifier: GPL-3.0-or-later
# pexal_modulos: finds and loads the optional modules pexal-gis.so (GDAL) and
# pexal-desenho.so (Qt Gui and Svg) with dlopen, for pexal-cli and the window.
# No GDAL and no Qt here: only the modules' interfaces (gis/ModuloGis.h,
# desenho/ModuloDesenho.h). Where no module is built (Windows), every request
# is refused with a message.
if(TARGET pexal_modulo_gis OR TARGET pexal_modulo_desenho)
    add_library(pexal_modulos STATIC modulos/Modulos.cpp)
    target_link_libraries(pexal_modulos PUBLIC pexal_core ${CMAKE_DL_LIBS})
    file(RELATIVE_PATH _modulos ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/pexal)
    set_property(SOURCE modulos/Modulos.cpp APPEND PROPERTY COMPILE_DEFINITIONS
                 PEXAL_MODULOS_INSTALADOS="${_modulos}")
    # The programs find the modules beside them in the build tree.
    foreach(_modulo pexal_modulo_gis pexal_modulo_desenho)
        if(TARGET ${_modulo})
            add_dependencies(pexal_modulos ${_modulo})
        endif()
    endforeach()
else()
    add_library(pexal_modulos STATIC modulos/SemModulos.cpp)
    target_link_libraries(pexal_modulos PUBLIC pexal_core)
endif()
target_include_directories(pexal_modulos PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
