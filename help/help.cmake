# SPDX-License-Identifier: GPL-3.0-or-later
# The user guide: help/ compiled with chmcmd (fp-utils) into Pexal_2010.chm,
# which the program looks for beside its executable (the build tree, Windows)
# or in share/pexal (Linux install). The help window reads it with chmlib;
# on Windows the system's viewer opens it.
find_program(PEXAL_CHMCMD chmcmd REQUIRED)
if(NOT WIN32)
    find_path(PEXAL_CHMLIB_INCLUDE chm_lib.h REQUIRED)
    find_library(PEXAL_CHMLIB chm REQUIRED)
endif()

if(TARGET pexal_gui AND NOT WIN32)
    target_include_directories(pexal_gui PRIVATE ${PEXAL_CHMLIB_INCLUDE})
    target_link_libraries(pexal_gui PUBLIC ${PEXAL_CHMLIB})
endif()

set(PEXAL_AJUDA_DIR ${CMAKE_BINARY_DIR})
if(TARGET pexal)
    get_target_property(_saida pexal RUNTIME_OUTPUT_DIRECTORY)
    if(_saida)
        set(PEXAL_AJUDA_DIR ${_saida})
    endif()
elseif(CMAKE_RUNTIME_OUTPUT_DIRECTORY)
    set(PEXAL_AJUDA_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endif()

set(_projeto ${CMAKE_CURRENT_SOURCE_DIR}/help/Pexal_2010.hhp)
file(GLOB _fontes_ajuda CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/help/*.html
    ${CMAKE_CURRENT_SOURCE_DIR}/help/*.css
    ${CMAKE_CURRENT_SOURCE_DIR}/help/*.hhc
    ${CMAKE_CURRENT_SOURCE_DIR}/help/*.hhk)

# chmcmd writes the file named in the project into its working directory.
add_custom_command(
    OUTPUT ${PEXAL_AJUDA_DIR}/Pexal_2010.chm
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PEXAL_AJUDA_DIR}
    COMMAND ${PEXAL_CHMCMD} --verbosity 0 ${_projeto}
    WORKING_DIRECTORY ${PEXAL_AJUDA_DIR}
    DEPENDS ${_projeto} ${_fontes_ajuda}
    COMMENT "Compilando a ajuda Pexal_2010.chm"
    VERBATIM)
add_custom_target(pexal_ajuda ALL DEPENDS ${PEXAL_AJUDA_DIR}/Pexal_2010.chm)

if(WIN32)
    install(FILES ${PEXAL_AJUDA_DIR}/Pexal_2010.chm DESTINATION ${CMAKE_INSTALL_BINDIR})
else()
    install(FILES ${PEXAL_AJUDA_DIR}/Pexal_2010.chm DESTINATION ${CMAKE_INSTALL_DATADIR}/pexal)
endif()
