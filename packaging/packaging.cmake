# SPDX-License-Identifier: GPL-3.0-or-later
# Installed files beside the programs, and the packages made from them with
# CPack: on Linux one .deb per component (pexal-cli: the command line without
# Qt or GDAL; pexal-sig: the GDAL module; pexal: the window and the Qt
# painters), on Windows one NSIS installer with everything.
set(PEXAL_PACOTE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(PEXAL_PACOTES pexal-cli pexal-sig)
if(TARGET pexal)
    list(APPEND PEXAL_PACOTES pexal)
endif()
# The QGIS plugin (pure Python, runs pexal-cli): what qgis/qgis.cmake installs
# goes to the component pexal-qgis.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/qgis/qgis.cmake)
    list(APPEND PEXAL_PACOTES pexal-qgis)
endif()

# The model folder that pexal-cli reads (bin/../share/pexal/modelos), empty
# but for a note on what goes there (.md: .txt and .cof files are read as models).
install(FILES ${PEXAL_PACOTE_DIR}/modelos/LEIAME.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/pexal/modelos COMPONENT pexal-cli)

if(WIN32)
    install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
    install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/NOTICE DESTINATION . RENAME NOTICE.txt)
else()
    # The Debian release the packages are built on and for: its number gives
    # the version's suffix (3.0.0.1-1~deb12) and its name the changelog's
    # distribution. Read from /etc/os-release unless given.
    set(_numero "")
    set(_nome unstable)
    if(EXISTS /etc/os-release)
        file(STRINGS /etc/os-release _os REGEX "^(ID|VERSION_ID|VERSION_CODENAME)=")
        if("ID=debian" IN_LIST _os)
            foreach(_linha ${_os})
                if(_linha MATCHES "^VERSION_ID=\"?([0-9]+)")
                    set(_numero ${CMAKE_MATCH_1})
                elseif(_linha MATCHES "^VERSION_CODENAME=(.+)")
                    set(_nome ${CMAKE_MATCH_1})
                endif()
            endforeach()
        endif()
    endif()
    set(PEXAL_DEBIAN_NUMERO "${_numero}" CACHE STRING "Debian release number (12, 13), empty for none")
    set(PEXAL_DEBIAN_NOME "${_nome}" CACHE STRING "Debian release name for the changelog (bookworm, trixie)")
    set(PEXAL_REVISAO_DEBIAN 1)
    if(PEXAL_DEBIAN_NUMERO)
        string(APPEND PEXAL_REVISAO_DEBIAN "~deb${PEXAL_DEBIAN_NUMERO}")
    endif()
    set(PEXAL_VERSAO_DEBIAN ${PROJECT_VERSION}-${PEXAL_REVISAO_DEBIAN})

    # Debian points to /usr/share/common-licenses/GPL-3 from the copyright file.
    foreach(pacote ${PEXAL_PACOTES})
        install(FILES ${PEXAL_PACOTE_DIR}/linux/copyright ${CMAKE_CURRENT_SOURCE_DIR}/NOTICE
                DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${pacote} COMPONENT ${pacote})
    endforeach()
    # Not a document: a note on what the folder is for, shown where a user
    # puts model files.
    install(FILES ${PEXAL_PACOTE_DIR}/linux/lintian/pexal-cli
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT pexal-cli)
    if(TARGET pexal)
        install(FILES ${PEXAL_PACOTE_DIR}/icons/pexal.svg
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT pexal)
        foreach(lado 16 32 48 64 128 256)
            install(FILES ${PEXAL_PACOTE_DIR}/icons/pexal-${lado}.png
                    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps
                    RENAME pexal.png COMPONENT pexal)
        endforeach()
        install(FILES ${PEXAL_PACOTE_DIR}/linux/pexal.desktop
                DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT pexal)
        install(FILES ${PEXAL_PACOTE_DIR}/linux/br.pexal.Pexal.metainfo.xml
                DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT pexal)
    endif()

    # Compressed as Debian wants them (gzip -9n: no name, no time stamp).
    find_program(PEXAL_GZIP gzip REQUIRED)
    set(_gerados ${CMAKE_CURRENT_BINARY_DIR}/pacote)
    # A Debian revision in the version: the changelog is changelog.Debian.
    configure_file(${PEXAL_PACOTE_DIR}/linux/changelog.in ${_gerados}/changelog.Debian @ONLY)
    add_custom_command(
        OUTPUT ${_gerados}/changelog.Debian.gz
        COMMAND ${PEXAL_GZIP} -9nkf ${_gerados}/changelog.Debian
        DEPENDS ${_gerados}/changelog.Debian
        VERBATIM)
    set(_arquivos_gerados ${_gerados}/changelog.Debian.gz)
    foreach(pacote ${PEXAL_PACOTES})
        install(FILES ${_gerados}/changelog.Debian.gz
                DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${pacote} COMPONENT ${pacote})
    endforeach()

    # Manual pages: pexal-cli(1) made from the program's own --help of each
    # command (packaging/linux/manual-pexal-cli.sh), pexal(1) written by hand.
    if(NOT CMAKE_CROSSCOMPILING AND NOT PEXAL_SANITIZE AND NOT PEXAL_FUZZ)
        set(_gerador ${PEXAL_PACOTE_DIR}/linux/manual-pexal-cli.sh)
        add_custom_command(
            OUTPUT ${_gerados}/pexal-cli.1.gz
            COMMAND sh ${_gerador} $<TARGET_FILE:pexal-cli> ${PROJECT_VERSION} ${_gerados}/pexal-cli.1
                    ${CMAKE_INSTALL_FULL_LIBDIR}/pexal
            COMMAND ${PEXAL_GZIP} -9nf ${_gerados}/pexal-cli.1
            DEPENDS pexal-cli ${_gerador}
            COMMENT "Página de manual de pexal-cli"
            VERBATIM)
        list(APPEND _arquivos_gerados ${_gerados}/pexal-cli.1.gz)
        install(FILES ${_gerados}/pexal-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
                COMPONENT pexal-cli)
    endif()
    if(TARGET pexal)
        configure_file(${PEXAL_PACOTE_DIR}/linux/pexal.1.in ${_gerados}/pexal.1 @ONLY)
        add_custom_command(
            OUTPUT ${_gerados}/pexal.1.gz
            COMMAND ${PEXAL_GZIP} -9nkf ${_gerados}/pexal.1
            DEPENDS ${_gerados}/pexal.1
            VERBATIM)
        list(APPEND _arquivos_gerados ${_gerados}/pexal.1.gz)
        install(FILES ${_gerados}/pexal.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT pexal)
    endif()
    add_custom_target(pexal_arquivos_pacote ALL DEPENDS ${_arquivos_gerados})

    # When packing (CPACK_STRIP_FILES), the compiler's .comment goes with the
    # symbols, as Debian's own packages have it.
    set(_binarios pexal-cli ${CMAKE_INSTALL_BINDIR}/pexal-cli
                  pexal-sig ${CMAKE_INSTALL_LIBDIR}/pexal/pexal-gis.so)
    if(TARGET pexal)
        list(APPEND _binarios pexal ${CMAKE_INSTALL_BINDIR}/pexal
                              pexal ${CMAKE_INSTALL_LIBDIR}/pexal/pexal-desenho.so)
    endif()
    find_program(PEXAL_OBJCOPY NAMES ${CMAKE_OBJCOPY} objcopy REQUIRED)
    while(_binarios)
        list(POP_FRONT _binarios pacote binario)
        set(_caminho "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${binario}")
        install(CODE "if(CMAKE_INSTALL_DO_STRIP AND EXISTS \"${_caminho}\")
                          execute_process(COMMAND ${PEXAL_OBJCOPY} --remove-section=.comment
                                                  \"${_caminho}\" COMMAND_ERROR_IS_FATAL ANY)
                      endif()"
                COMPONENT ${pacote})
    endwhile()
endif()

set(CPACK_PACKAGE_NAME pexal)
set(CPACK_PACKAGE_VENDOR PEXAL)
set(CPACK_PACKAGE_CONTACT "PEXAL <pexal@users.noreply.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
if(WIN32)
    # The Debian packages' summaries are the first lines of their descriptions.
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
        "magnetic declination and meridian convergence for Brazil")
endif()
set(_descricao
    "PEXAL computes, for a place and a date, the magnetic declination, its annual
variation and the meridian convergence, for surveyors and map makers in Brazil.
Places are given as latitude/longitude or as UTM, LTM or RTM coordinates on
SAD-69, Córrego Alegre, WGS-84 or SIRGAS-2000; the field comes from the
built-in IGRF and WMM models. All texts are in Brazilian Portuguese.")
set(CPACK_PACKAGE_DESCRIPTION "${_descricao}")
if(WIN32)
    # The installer's licence page: the notices of what is compiled in, then the GPL.
    file(READ ${CMAKE_CURRENT_SOURCE_DIR}/NOTICE _avisos)
    file(READ ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE _licenca)
    string(ASCII 239 187 191 _bom) # UTF-8 byte order mark: NSIS reads the text as UTF-8
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/pacote/LICENCA.txt "${_bom}${_avisos}\n\n${_licenca}")
    set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_BINARY_DIR}/pacote/LICENCA.txt)
else()
    set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
endif()
set(CPACK_PACKAGE_INSTALL_DIRECTORY PEXAL)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)

if(WIN32)
    set(CPACK_GENERATOR NSIS)
    set(CPACK_MONOLITHIC_INSTALL ON)
    include(${PEXAL_PACOTE_DIR}/windows/nsis.cmake)
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEB_COMPONENT_INSTALL ON)
    set(CPACK_COMPONENTS_ALL ${PEXAL_PACOTES})
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_RELEASE ${PEXAL_REVISAO_DEBIAN})
    set(CPACK_DEBIAN_PACKAGE_SECTION science)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
    set(_mesma "(= ${PEXAL_VERSAO_DEBIAN})")

    set(CPACK_DEBIAN_PEXAL-CLI_PACKAGE_NAME pexal-cli)
    set(CPACK_DEBIAN_PEXAL-CLI_PACKAGE_RECOMMENDS pexal-sig)
    set(CPACK_DEBIAN_PEXAL-CLI_PACKAGE_SUGGESTS pexal)
    set(CPACK_DEBIAN_PEXAL-CLI_DESCRIPTION
        "magnetic declination and meridian convergence for Brazil, command line
${_descricao}
.
This package holds the command line pexal-cli: points, batch files as text
or CSV, central meridians, IBGE map sheets, azimuths and the model list. It
needs neither Qt nor GDAL; pexal-sig adds the GIS outputs and grade, pexal
the declination diagram.")

    set(CPACK_DEBIAN_PEXAL-SIG_PACKAGE_NAME pexal-sig)
    set(CPACK_DEBIAN_PEXAL-SIG_PACKAGE_DEPENDS "pexal-cli ${_mesma}")
    set(CPACK_DEBIAN_PEXAL-SIG_DESCRIPTION
        "magnetic declination and meridian convergence for Brazil, GIS outputs
${_descricao}
.
This package holds the GDAL module of pexal-cli: batch results as
GeoPackage, GeoJSON, KML or Shapefile, and the grade command (GeoTIFF grids
of declination and isogonic lines).")

    set(CPACK_DEBIAN_PEXAL-QGIS_PACKAGE_NAME pexal-qgis)
    set(CPACK_DEBIAN_PEXAL-QGIS_PACKAGE_ARCHITECTURE all)
    set(CPACK_DEBIAN_PEXAL-QGIS_PACKAGE_SHLIBDEPS OFF)
    set(CPACK_DEBIAN_PEXAL-QGIS_PACKAGE_DEPENDS "pexal-cli ${_mesma}, qgis, python3-qgis")
    set(CPACK_DEBIAN_PEXAL-QGIS_DESCRIPTION
        "magnetic declination and meridian convergence for Brazil, QGIS plugin
${_descricao}
.
This package holds the QGIS Processing provider that runs pexal-cli.")

    set(CPACK_DEBIAN_PEXAL_PACKAGE_NAME pexal)
    # Without Liberation the window's labels are cut ("Convergênci"). With
    # Liberation alone fontconfig answers "sans-serif" (Qt's default font: the
    # help's tree and toolbar) with Liberation Mono; DejaVu gives it DejaVu
    # Sans. Qt's own dialogs and buttons take their Portuguese texts from
    # qtbase_pt_BR.qm.
    set(CPACK_DEBIAN_PEXAL_PACKAGE_DEPENDS
        "pexal-cli ${_mesma}, fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
    set(CPACK_DEBIAN_PEXAL_PACKAGE_RECOMMENDS pexal-sig)
    set(CPACK_DEBIAN_PEXAL_DESCRIPTION
        "magnetic declination and meridian convergence for Brazil, window
${_descricao}
.
This package holds the window program pexal with its help, the tools for
azimuths, the declination diagram and the isogonic map, and the Qt painters
with which pexal-cli draws the diagram and the map.")
endif()

include(CPack)
