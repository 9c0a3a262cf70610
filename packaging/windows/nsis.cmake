# SPDX-License-Identifier: GPL-3.0-or-later
# The 64-bit Windows installer (cpack -G NSIS): Program Files\PEXAL with
# bin\ (the programs, the help, Qt's DLLs), plugins\ and translations\ (Qt's),
# share\pexal\modelos\, LICENSE.txt and NOTICE.txt; silent with /S. No
# option to put bin\ on PATH: NSIS's 1024-character strings would cut a
# longer PATH when writing it back.
set(CPACK_NSIS_PACKAGE_NAME "PEXAL ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "PEXAL")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# A 64-bit installer (NSIS amd64 stub): it runs where the programs run and
# writes the 64-bit registry view.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY PEXAL)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\pexal-cli.exe)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN "")
if(TARGET pexal)
    # Start menu: PEXAL\PEXAL (the window) and the help; the uninstaller removes both.
    set(CPACK_PACKAGE_EXECUTABLES pexal PEXAL)
    set(CPACK_NSIS_MENU_LINKS bin/Pexal_2010.chm "Ajuda do PEXAL")
    set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\pexal.exe)
    set(CPACK_NSIS_MUI_ICON ${PEXAL_ICONE})
    set(CPACK_NSIS_MUI_UNIICON ${PEXAL_ICONE})
endif()
