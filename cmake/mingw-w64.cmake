# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit Windows with MinGW-w64 (mingw-w64-compiladores.cmake);
# build programs such as the table generator, and the tests, run through wine
# (package wine64).
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-compiladores.cmake)

find_program(PEXAL_WINE NAMES wine64 wine REQUIRED)
# Through a wrapper that hands the QT_* variables over (wine drops them).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-qt.sh ${PEXAL_WINE})
