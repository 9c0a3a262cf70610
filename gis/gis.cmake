# SPDX-License-Identifier: GPL-3.0-or-later
# The batch's outputs in every format, shared by the command line and the
# window; GIS files (GeoPackage, GeoJSON, KML, Shapefile, GeoTIFF) go through
# GDAL. The Windows cross-build goes without GDAL: text and CSV only.
if(NOT CMAKE_CROSSCOMPILING)
    find_package(GDAL CONFIG REQUIRED)
endif()

add_library(pexal_gis STATIC
    gis/FormatoSaida.cpp
    gis/SaidasLote.cpp)
target_include_directories(pexal_gis PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(pexal_gis PUBLIC pexal_core)
if(TARGET GDAL::GDAL)
    target_sources(pexal_gis PRIVATE gis/Gdal.cpp gis/SaidaFolhas.cpp gis/SaidaOgr.cpp)
    target_link_libraries(pexal_gis PUBLIC GDAL::GDAL)
    target_compile_definitions(pexal_gis PUBLIC PEXAL_COM_GDAL)
endif()
