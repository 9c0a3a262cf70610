# SPDX-License-Identifier: GPL-3.0-or-later
# Core and command-line tests: one GoogleTest program; the command-line tests
# run the real pexal-cli. The cross build (Windows, run under wine by
# scripts/windows) has the window suites only: no GoogleTest for MinGW here.
if(NOT CMAKE_CROSSCOMPILING) # up to the window tests
find_package(GTest REQUIRED)
include(GoogleTest)

add_executable(pexal_tests
    tests/core/test_algarismos_decimais.cpp
    tests/core/test_articulacao.cpp
    tests/core/test_caixas_ponto.cpp
    tests/core/test_calculo.cpp
    tests/cli/test_cli.cpp
    tests/cli/test_cli_folhas.cpp
    tests/cli/test_cli_isogonas.cpp
    tests/cli/test_cli_opcoes.cpp
    tests/cli/test_cli_poligonal.cpp
    tests/cli/test_cli_poligonal_sig.cpp
    tests/core/test_codificacao.cpp
    tests/core/test_datas.cpp
    tests/core/test_folhas.cpp
    tests/core/test_formato_regional.cpp
    tests/core/test_geodesica_para_plano.cpp
    tests/core/test_geodesy_convergencia.cpp
    tests/core/test_geodesy_estado.cpp
    tests/core/test_geodesy_utransf.cpp
    tests/core/test_gravacao_sig.cpp
    tests/core/test_grade.cpp
    tests/core/test_isolinhas.cpp
    tests/core/test_geomag_conformidade.cpp
    tests/core/test_geomag_data.cpp
    tests/core/test_geomag_declinacao.cpp
    tests/core/test_geomag_tabela.cpp
    tests/core/test_leitor_linhas.cpp
    tests/core/test_lote.cpp
    tests/core/test_meridianos.cpp
    tests/core/test_modelos.cpp
    tests/core/test_nome_saida.cpp
    tests/core/test_numeros.cpp
    tests/core/test_poligonal.cpp
    tests/core/test_portavel.cpp
    tests/core/test_rumos.cpp
    tests/core/test_saidas_lote.cpp
    tests/core/test_leitura_angulo.cpp
    tests/core/test_sexagesimal.cpp
    tests/core/test_tabela_campo.cpp
    tests/core/test_tres_nortes.cpp)
target_include_directories(pexal_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests/suporte)
target_link_libraries(pexal_tests PRIVATE pexal_cli pexal_gis pexal_estado GTest::gtest GTest::gtest_main GTest::gmock)
target_compile_definitions(pexal_tests PRIVATE
    PEXAL_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    PEXAL_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}"
    PEXAL_CLI="$<TARGET_FILE:pexal-cli>")
add_dependencies(pexal_tests pexal-cli)
# pexal-cli diagrama runs Qt Gui: its font caches stay until exit.
gtest_discover_tests(pexal_tests DISCOVERY_TIMEOUT 60 PROPERTIES
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/tests/lsan.supp")

include(tests/golden.cmake)

if(PEXAL_ENDURECIDO AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    add_test(NAME hardening_pexal_cli
        COMMAND ${CMAKE_COMMAND} -DPROGRAMA=$<TARGET_FILE:pexal-cli>
            -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/hardening_check.cmake)
endif()
endif() # NOT CMAKE_CROSSCOMPILING

# Window tests (Qt Test, offscreen): one program per file.
if(TARGET pexal_gui)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    # The windows read their settings and model files from folders of the build
    # tree, never from the user's; each suite its own settings (below), so
    # that suites run side by side do not change each other's.
    set(PEXAL_GUI_AMBIENTE
        "QT_QPA_PLATFORM=offscreen"
        "XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/tests/desenho/dados"
        "PEXAL_MODELOS="
        "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/tests/lsan.supp")
    set(_suites test_azimutes test_disposicao test_estilo test_janela_e_cli test_mapa test_memo_linhas test_tform1
        test_tform1_janelas test_tform1_leitura test_tform1_lote test_tform1_mensagens test_tform1_modelos
        test_poligonal test_tform3 test_tform4 test_tform5 test_tres_nortes)
    # The program's own help window (chmlib) is not built for Windows.
    if(NOT WIN32)
        list(APPEND _suites test_ajuda)
    endif()
    foreach(nome ${_suites})
        add_executable(gui_${nome} tests/gui/${nome}.cpp)
        target_link_libraries(gui_${nome} PRIVATE pexal_gui Qt6::Test)
        target_include_directories(gui_${nome} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests/suporte)
        target_compile_definitions(gui_${nome} PRIVATE
            PEXAL_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
            PEXAL_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
        add_test(NAME gui_${nome} COMMAND gui_${nome})
        set_tests_properties(gui_${nome} PROPERTIES ENVIRONMENT "${PEXAL_GUI_AMBIENTE}")
    endforeach()
    # The traverse window is compared with pexal-cli run on the same figure.
    target_compile_definitions(gui_test_poligonal PRIVATE PEXAL_CLI="$<TARGET_FILE:pexal-cli>")
    add_dependencies(gui_test_poligonal pexal-cli)
    add_dependencies(gui_test_janela_e_cli pexal-cli)
    # The layout at 1.5 and 2 times the size, on screens of 1280x1024 and
    # 2560x1600 pixels (853x682 and 1280x800 of the windows' pixels). At 1 it
    # runs on the offscreen default, 800x800. On the first two the main
    # window's designed place does not fit, on the last one it does.
    foreach(tela 1280x1024 2560x1600)
        string(REPLACE "x" ";" _medidas ${tela})
        list(GET _medidas 0 _largura)
        list(GET _medidas 1 _altura)
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/tests/gui/tela-${tela}.json
             "{ \"screens\": [ { \"name\": \"tela\", \"x\": 0, \"y\": 0, \"width\": ${_largura}, \"height\": ${_altura}, \"logicalDpi\": 96, \"logicalBaseDpi\": 96 } ] }\n")
    endforeach()
    foreach(caso "15;1.5;1280x1024" "2;2;2560x1600")
        list(GET caso 0 _nome)
        list(GET caso 1 _escala)
        list(GET caso 2 _tela)
        add_test(NAME gui_test_disposicao_escala${_nome} COMMAND gui_test_disposicao)
        set(_ambiente ${PEXAL_GUI_AMBIENTE})
        list(REMOVE_ITEM _ambiente "QT_QPA_PLATFORM=offscreen")
        set_tests_properties(gui_test_disposicao_escala${_nome} PROPERTIES ENVIRONMENT
            "${_ambiente};QT_SCALE_FACTOR=${_escala};QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_BINARY_DIR}/tests/gui/tela-${_tela}.json")
    endforeach()
    # The style's icons at twice the size (device pixels against logical ones).
    add_test(NAME gui_test_estilo_escala2 COMMAND gui_test_estilo)
    # The main window's captions at one and a half times the size.
    add_test(NAME gui_test_tform1_escala15
             COMMAND gui_test_tform1 NenhumTextoCortado)
    add_test(NAME gui_test_tform1_modelos_escala15
             COMMAND gui_test_tform1_modelos ControlesNovosNaoCortadosNemSobrepostos)
    set_tests_properties(gui_test_tform1_escala15 gui_test_tform1_modelos_escala15
                         PROPERTIES ENVIRONMENT "${PEXAL_GUI_AMBIENTE};QT_SCALE_FACTOR=1.5")
    set_tests_properties(gui_test_estilo_escala2
                         PROPERTIES ENVIRONMENT "${PEXAL_GUI_AMBIENTE};QT_SCALE_FACTOR=2")
    get_directory_property(_testes TESTS)
    foreach(teste ${_testes})
        if(teste MATCHES "^gui_test_")
            set_property(TEST ${teste} APPEND PROPERTY ENVIRONMENT
                "XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/tests/gui/config/${teste}")
        endif()
    endforeach()
endif()

if(CMAKE_CROSSCOMPILING)
    return()
endif()

# The window program answers --version and --help without any display: the
# package check and the manual page rely on it.
if(TARGET pexal)
    add_test(NAME pexal_versao_sem_tela COMMAND pexal --version)
    add_test(NAME pexal_ajuda_sem_tela COMMAND pexal --help)
    set_tests_properties(pexal_versao_sem_tela pexal_ajuda_sem_tela PROPERTIES
        ENVIRONMENT "DISPLAY=;WAYLAND_DISPLAY=;QT_QPA_PLATFORM=")
    set_tests_properties(pexal_versao_sem_tela PROPERTIES
        PASS_REGULAR_EXPRESSION "^PEXAL ${PROJECT_VERSION}\n$")
    set_tests_properties(pexal_ajuda_sem_tela PROPERTIES
        PASS_REGULAR_EXPRESSION "Uso: pexal .*--version")
endif()

# The note installed in the model folder is not taken for a model file.
add_test(NAME pasta_modelos_instalada COMMAND pexal-cli modelos)
set_tests_properties(pasta_modelos_instalada PROPERTIES
    ENVIRONMENT "PEXAL_MODELOS=${CMAKE_CURRENT_SOURCE_DIR}/packaging/modelos"
    PASS_REGULAR_EXPRESSION "wmm2025;"
    FAIL_REGULAR_EXPRESSION "ignorado")

# The layers: no #include crosses one the wrong way; the checker itself
# refuses planted wrong includes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME camadas COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/tools/camadas.py
                              ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME camadas_plantadas
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/tests/camadas_plantadas.py)
