# SPDX-License-Identifier: GPL-3.0-or-later
# Installed files beside the programs, and the packages made from them with
# CPack: a .deb on Linux, an NSIS installer on Windows.
set(PEXAL_PACOTE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)

# The model folder that pexal-cli reads (bin/../share/pexal/modelos), empty
# but for a note on what goes there (.md: .txt and .cof files are read as models).
install(FILES ${PEXAL_PACOTE_DIR}/modelos/LEIAME.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/pexal/modelos)

if(WIN32)
    install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
    install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/NOTICE DESTINATION . RENAME NOTICE.txt)
else()
    set(_doc ${CMAKE_INSTALL_DATADIR}/doc/pexal)
    # Debian points to /usr/share/common-licenses/GPL-3 from the copyright file.
    install(FILES ${PEXAL_PACOTE_DIR}/linux/copyright ${CMAKE_CURRENT_SOURCE_DIR}/NOTICE
            DESTINATION ${_doc})
    install(FILES ${PEXAL_PACOTE_DIR}/icons/pexal.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    foreach(lado 16 32 48 64 128 256)
        install(FILES ${PEXAL_PACOTE_DIR}/icons/pexal-${lado}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps
                RENAME pexal.png)
    endforeach()
    if(TARGET pexal)
        install(FILES ${PEXAL_PACOTE_DIR}/linux/pexal.desktop
                DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
        install(FILES ${PEXAL_PACOTE_DIR}/linux/br.pexal.Pexal.metainfo.xml
                DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    endif()

    # Compressed as Debian wants them (gzip -9n: no name, no time stamp).
    find_program(PEXAL_GZIP gzip REQUIRED)
    set(_gerados ${CMAKE_CURRENT_BINARY_DIR}/pacote)
    add_custom_command(
        OUTPUT ${_gerados}/changelog.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_gerados}
        COMMAND ${CMAKE_COMMAND} -E copy ${PEXAL_PACOTE_DIR}/linux/changelog ${_gerados}/changelog
        COMMAND ${PEXAL_GZIP} -9nf ${_gerados}/changelog
        DEPENDS ${PEXAL_PACOTE_DIR}/linux/changelog
        VERBATIM)
    set(_arquivos_gerados ${_gerados}/changelog.gz)
    install(FILES ${_gerados}/changelog.gz DESTINATION ${_doc})

    # Manual pages from --help and --version, when help2man is there.
    find_program(PEXAL_HELP2MAN help2man)
    if(PEXAL_HELP2MAN AND NOT CMAKE_CROSSCOMPILING AND NOT PEXAL_SANITIZE AND NOT PEXAL_FUZZ)
        # The NAME line comes from packaging/linux/<program>.h2m (help2man
        # would mangle a non-ASCII --name).
        set(_programas pexal-cli)
        if(TARGET pexal)
            list(APPEND _programas pexal)
        endif()
        foreach(programa ${_programas})
            set(_pagina ${_gerados}/${programa}.1.gz)
            set(_inclui ${PEXAL_PACOTE_DIR}/linux/${programa}.h2m)
            add_custom_command(
                OUTPUT ${_pagina}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${_gerados}
                COMMAND ${PEXAL_HELP2MAN} --locale=C.UTF-8 --include=${_inclui} --no-info
                        --no-discard-stderr --section=1 --version-string=${PROJECT_VERSION}
                        --output=${_gerados}/${programa}.1 $<TARGET_FILE:${programa}>
                COMMAND ${PEXAL_GZIP} -9nf ${_gerados}/${programa}.1
                DEPENDS ${programa} ${_inclui}
                COMMENT "Página de manual de ${programa}"
                VERBATIM)
            list(APPEND _arquivos_gerados ${_pagina})
            install(FILES ${_pagina} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
        endforeach()
    endif()
    add_custom_target(pexal_arquivos_pacote ALL DEPENDS ${_arquivos_gerados})
endif()

set(CPACK_PACKAGE_NAME pexal)
set(CPACK_PACKAGE_VENDOR PEXAL)
set(CPACK_PACKAGE_CONTACT "PEXAL <pexal@users.noreply.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "magnetic declination and meridian convergence for Brazil")
set(CPACK_PACKAGE_DESCRIPTION
    "PEXAL computes, for a place and a date, the magnetic declination, its annual
variation and the meridian convergence, for surveyors and map makers in Brazil.
Places are given as latitude/longitude or as UTM, LTM or RTM coordinates on
SAD-69, Córrego Alegre, WGS-84 or SIRGAS-2000; the field comes from the
built-in IGRF and WMM models. The package holds the window program pexal and
the command line pexal-cli; all texts are in Brazilian Portuguese.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY PEXAL)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)

if(WIN32)
    set(CPACK_GENERATOR NSIS)
    include(${PEXAL_PACOTE_DIR}/windows/nsis.cmake)
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION science)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # Without Liberation the window's labels are cut ("Convergênci"); Qt's own
    # dialogs and buttons take their Portuguese texts from qtbase_pt_BR.qm.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()

include(CPack)
