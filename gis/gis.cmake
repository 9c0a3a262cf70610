# SPDX-License-Identifier: GPL-3.0-or-later
# The batch's outputs in every format, shared by the command line and the
# window; GIS files (GeoPackage, GeoJSON, KML, Shapefile, GeoTIFF) and the
# isogonic-line files go through GDAL. With PEXAL_GIS off (the Windows
# cross-build) there is no GDAL: text and CSV only, and pexal_gis refuses the
# GIS formats with a message.
#   pexal_saidas       text and CSV, no GDAL (the command line links it)
#   pexal_gis          every format (the window links it)
#   pexal_modulo_gis   pexal-gis.so, loaded by pexal-cli on first use
if(PEXAL_GIS)
    find_package(GDAL CONFIG REQUIRED)
endif()

add_library(pexal_saidas STATIC
    gis/FormatoSaida.cpp
    gis/SaidasLote.cpp)
target_include_directories(pexal_saidas PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(pexal_saidas PUBLIC pexal_core)

add_library(pexal_gis STATIC gis/SaidasSig.cpp)
target_link_libraries(pexal_gis PUBLIC pexal_saidas)
if(TARGET GDAL::GDAL)
    target_sources(pexal_gis PRIVATE
        gis/ArquivoSigProvisorio.cpp
        gis/ArquivosVigiados.cpp
        gis/Gdal.cpp
        gis/GradeGeoTiff.cpp
        gis/IsolinhasOgr.cpp
        gis/SaidaFolhas.cpp
        gis/SaidaPoligonal.cpp
        gis/SaidaOgr.cpp)
    target_link_libraries(pexal_gis PUBLIC GDAL::GDAL)
    target_compile_definitions(pexal_gis PUBLIC PEXAL_COM_GDAL)
endif()

# Loaded with dlopen, so ELF only.
if(TARGET GDAL::GDAL AND NOT WIN32)
    set_property(TARGET pexal_core pexal_saidas pexal_gis PROPERTY POSITION_INDEPENDENT_CODE ON)
    add_library(pexal_modulo_gis MODULE gis/ModuloGisGdal.cpp)
    target_link_libraries(pexal_modulo_gis PRIVATE pexal_gis)
    set_target_properties(pexal_modulo_gis PROPERTIES
        PREFIX "" OUTPUT_NAME pexal-gis
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_link_options(pexal_modulo_gis PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL)
    install(TARGETS pexal_modulo_gis LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/pexal)
endif()
