# SPDX-License-Identifier: GPL-3.0-or-later
# The Qt windows: pexal_gui holds every window, the memo and the help viewer;
# GuiMain.cpp is the program's entry point.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOUIC ON)

add_library(pexal_gui STATIC
    gui/GuiAjuda.cpp
    gui/GuiArquivoChm.cpp
    gui/GuiComportamentoJanelas.cpp
    gui/GuiDisposicao.cpp
    gui/GuiDialogoExportar.cpp
    gui/GuiErros.cpp
    gui/GuiExecucaoLote.cpp
    gui/GuiFontes.cpp
    gui/GuiFormato.cpp
    gui/GuiJanelaAjuda.cpp
    gui/GuiJanelaAzimutes.cpp
    gui/GuiJanelaDiagrama.cpp
    gui/GuiJanelaMapa.cpp
    gui/GuiJanelas.cpp
    gui/GuiMemoLinhas.cpp
    gui/GuiMemoLote.cpp
    gui/GuiModelos.cpp
    gui/GuiNavegadorAjuda.cpp
    gui/GuiSumarioAjuda.cpp
    gui/GuiTextoSobre.cpp
    gui/GuiTraducao.cpp
    gui/TForm1.cpp
    gui/TForm1.ui
    gui/TForm3.cpp
    gui/TForm3.ui
    gui/TForm4.cpp
    gui/TForm4.ui
    gui/TForm5.cpp
    gui/TForm5.ui)
target_include_directories(pexal_gui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(pexal_gui PUBLIC pexal_core pexal_gis pexal_desenho pexal_estado Qt6::Widgets)

add_executable(pexal WIN32 gui/GuiMain.cpp)
target_link_libraries(pexal PRIVATE pexal_gui)
if(WIN32)
    target_sources(pexal PRIVATE gui/pexal.rc)
endif()

install(TARGETS pexal RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(WIN32)
    # Qt's DLLs and plugins beside pexal.exe in the install tree (windeployqt).
    qt_generate_deploy_app_script(TARGET pexal OUTPUT_SCRIPT _implanta_qt
                                  NO_UNSUPPORTED_PLATFORM_ERROR)
    install(SCRIPT ${_implanta_qt})
endif()
