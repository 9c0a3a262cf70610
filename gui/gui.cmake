# SPDX-License-Identifier: GPL-3.0-or-later
# The Qt windows: pexal_gui holds every window, the memo and the help viewer;
# GuiMain.cpp is the program's entry point.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOUIC ON)

add_library(pexal_gui STATIC
    gui/ajuda/GuiAjuda.cpp
    gui/ajuda/GuiArquivoChm.cpp
    gui/ajuda/GuiJanelaAjuda.cpp
    gui/ajuda/GuiNavegadorAjuda.cpp
    gui/ajuda/GuiSumarioAjuda.cpp
    gui/comum/GuiCaixaModelo.cpp
    gui/comum/GuiComportamentoJanelas.cpp
    gui/comum/GuiDisposicao.cpp
    gui/comum/GuiErros.cpp
    gui/comum/GuiFontes.cpp
    gui/comum/GuiFormato.cpp
    gui/comum/GuiMemoLinhas.cpp
    gui/comum/GuiModelos.cpp
    gui/comum/GuiTextoSobre.cpp
    gui/comum/GuiTraducao.cpp
    gui/ferramentas/GuiCalculoPoligonal.cpp
    gui/ferramentas/GuiDialogoExportar.cpp
    gui/ferramentas/GuiJanelaAzimutes.cpp
    gui/ferramentas/GuiJanelaDiagrama.cpp
    gui/ferramentas/GuiJanelaMapa.cpp
    gui/ferramentas/GuiJanelaPoligonal.cpp
    gui/ferramentas/GuiTabelaLados.cpp
    gui/janelas/GuiJanelas.cpp
    gui/janelas/TForm1.cpp
    gui/janelas/TForm1.ui
    gui/janelas/TForm3.cpp
    gui/janelas/TForm3.ui
    gui/janelas/TForm4.cpp
    gui/janelas/TForm4.ui
    gui/janelas/TForm5.cpp
    gui/janelas/TForm5.ui
    gui/principal/GuiCaixaData.cpp
    gui/principal/GuiExecucaoLote.cpp
    gui/principal/GuiFerramentasDoPonto.cpp
    gui/principal/GuiMemoLote.cpp
    gui/principal/GuiPaginaArquivo.cpp)
target_include_directories(pexal_gui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
# The main window's parts in gui/principal work on the controls of TForm1.ui.
set_target_properties(pexal_gui PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_SOURCE_DIR}/gui/janelas)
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
