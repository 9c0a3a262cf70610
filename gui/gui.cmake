# SPDX-License-Identifier: GPL-3.0-or-later
# The Qt windows: pexal_gui holds every window, the memo and the help viewer;
# GuiMain.cpp is the program's entry point.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOUIC ON)

add_library(pexal_gui STATIC
    gui/ajuda/GuiAjuda.cpp
    gui/comum/GuiCaixaModelo.cpp
    gui/comum/GuiComportamentoJanelas.cpp
    gui/comum/GuiDisposicao.cpp
    gui/comum/GuiErros.cpp
    gui/comum/GuiEstilo.cpp
    gui/comum/GuiFontes.cpp
    gui/comum/GuiFormato.cpp
    gui/comum/GuiMarcaInvalida.cpp
    gui/comum/GuiMemoLinhas.cpp
    gui/comum/GuiModelos.cpp
    gui/comum/GuiTextoSobre.cpp
    gui/comum/GuiTraducao.cpp
    gui/ferramentas/GuiCalculoPoligonal.cpp
    gui/ferramentas/GuiDialogoExportar.cpp
    gui/ferramentas/GuiJanelaAzimutes.cpp
    gui/ferramentas/GuiJanelaCampo.cpp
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
# GDAL only through the module pexal-gis (modulos/): the window starts
# without it and runs without the package pexal-sig (text and CSV then).
target_link_libraries(pexal_gui PUBLIC pexal_core pexal_saidas pexal_modulos pexal_desenho
                      pexal_estado Qt6::Widgets)
# Windows opens the help with its own viewer (hh.exe); elsewhere the program's
# help window reads the file with chmlib (help/help.cmake).
if(NOT WIN32)
    target_sources(pexal_gui PRIVATE
        gui/ajuda/GuiArquivoChm.cpp
        gui/ajuda/GuiJanelaAjuda.cpp
        gui/ajuda/GuiNavegadorAjuda.cpp
        gui/ajuda/GuiSumarioAjuda.cpp)
    target_compile_definitions(pexal_gui PUBLIC PEXAL_JANELA_AJUDA)
endif()

add_executable(pexal WIN32 gui/GuiMain.cpp)
target_link_libraries(pexal PRIVATE pexal_gui)
if(WIN32)
    # The program's icon (IDI_ICON1, which Qt gives its windows): our SVG drawn
    # at the sizes Windows asks for, in one .ico.
    find_program(PEXAL_RSVG rsvg-convert REQUIRED)
    find_program(PEXAL_ICOTOOL icotool REQUIRED)
    set(_icone ${CMAKE_CURRENT_BINARY_DIR}/icone/pexal.ico)
    set(_pngs)
    set(_comandos)
    foreach(lado 16 24 32 48 64 128 256)
        set(_png ${CMAKE_CURRENT_BINARY_DIR}/icone/pexal-${lado}.png)
        list(APPEND _pngs ${_png})
        list(APPEND _comandos COMMAND ${PEXAL_RSVG} -w ${lado} -h ${lado}
             -o ${_png} ${CMAKE_CURRENT_SOURCE_DIR}/packaging/icons/pexal.svg)
    endforeach()
    add_custom_command(OUTPUT ${_icone}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icone
        ${_comandos}
        COMMAND ${PEXAL_ICOTOOL} -c -o ${_icone} ${_pngs}
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/icons/pexal.svg
        COMMENT "Desenhando o ícone pexal.ico"
        VERBATIM)
    set(PEXAL_ICONE ${_icone} CACHE INTERNAL "The program's .ico")
    target_sources(pexal PRIVATE gui/pexal.rc)
    set_source_files_properties(gui/pexal.rc PROPERTIES OBJECT_DEPENDS ${_icone})
    target_include_directories(pexal PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/icone)
endif()

install(TARGETS pexal RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(WIN32)
    # Qt laid out as it lays itself out: its DLLs beside pexal.exe, plugins/
    # and translations/ beside bin/, and a qt.conf that says so. Qt's pt_BR
    # texts are the Debian package's (qt6-translations-l10n): .qm files do not
    # depend on the system.
    set(_dlls Qt6::Core Qt6::Gui Qt6::Widgets)
    if(TARGET Qt6::Svg)
        list(APPEND _dlls Qt6::Svg)
    endif()
    foreach(_alvo ${_dlls})
        install(FILES $<TARGET_FILE:${_alvo}> DESTINATION ${CMAKE_INSTALL_BINDIR})
    endforeach()
    foreach(_plugin QWindowsIntegrationPlugin:platforms QWindowsVistaStylePlugin:styles
            QSvgPlugin:imageformats)
        string(REPLACE ":" ";" _partes ${_plugin})
        list(GET _partes 0 _alvo)
        list(GET _partes 1 _pasta)
        if(TARGET Qt6::${_alvo})
            install(FILES $<TARGET_FILE:Qt6::${_alvo}> DESTINATION plugins/${_pasta})
        endif()
    endforeach()
    find_file(PEXAL_QT_PT_BR qtbase_pt_BR.qm PATHS /usr/share/qt6/translations
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    install(FILES ${PEXAL_QT_PT_BR} DESTINATION translations)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/instalado/qt.conf "[Paths]\nPrefix = ..\n")
    if(CMAKE_CROSSCOMPILING)
        # The build tree's programs run under wine (Z: is /) and find Qt's
        # plugins in the cross-built Qt and its pt_BR texts where Debian keeps
        # them; installed, they use the qt.conf above.
        get_filename_component(_traducoes ${PEXAL_QT_PT_BR} DIRECTORY)
        file(WRITE ${CMAKE_BINARY_DIR}/qt.conf
             "[Paths]\nPrefix = Z:${QT6_INSTALL_PREFIX}\nTranslations = Z:${_traducoes}\n")
    endif()
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/instalado/qt.conf DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
