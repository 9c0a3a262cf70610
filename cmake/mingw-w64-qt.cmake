# SPDX-License-Identifier: GPL-3.0-or-later
# The MinGW-w64 cross build with the window: mingw-w64.cmake plus the Qt for
# Windows that scripts/qt-mingw builds (-DPEXAL_QT_MINGW=its folder), whose
# tools (moc, uic, rcc) are the installed Debian Qt's.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

if(NOT PEXAL_QT_MINGW)
    message(FATAL_ERROR "PEXAL_QT_MINGW: the folder of the Qt built by scripts/qt-mingw")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PEXAL_QT_MINGW)
list(APPEND CMAKE_FIND_ROOT_PATH ${PEXAL_QT_MINGW})
list(APPEND CMAKE_PREFIX_PATH ${PEXAL_QT_MINGW})
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
