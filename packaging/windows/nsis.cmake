# SPDX-License-Identifier: GPL-3.0-or-later
# The 64-bit Windows installer (cpack -G NSIS): Program Files\PEXAL with
# bin\, share\pexal\modelos\, LICENSE.txt and NOTICE.txt; silent with /S.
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
    set(CPACK_PACKAGE_EXECUTABLES pexal PEXAL)
    set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\pexal.exe)
endif()
