# Core and command-line tests: one GoogleTest program; the command-line tests
# run the real pexal-cli.
find_package(GTest REQUIRED)
include(GoogleTest)

add_executable(pexal_tests
    tests/core/test_algarismos_decimais.cpp
    tests/core/test_caixas_ponto.cpp
    tests/core/test_calculo.cpp
    tests/core/test_cli.cpp
    tests/core/test_cli_opcoes.cpp
    tests/core/test_codificacao.cpp
    tests/core/test_datas.cpp
    tests/core/test_folhas.cpp
    tests/core/test_formato_regional.cpp
    tests/core/test_geodesy_convergencia.cpp
    tests/core/test_geodesy_estado.cpp
    tests/core/test_geodesy_utransf.cpp
    tests/core/test_geomag_data.cpp
    tests/core/test_geomag_declinacao.cpp
    tests/core/test_geomag_tabela.cpp
    tests/core/test_leitor_linhas.cpp
    tests/core/test_lote.cpp
    tests/core/test_meridianos.cpp
    tests/core/test_modelos.cpp
    tests/core/test_nome_saida.cpp
    tests/core/test_numeros.cpp
    tests/core/test_sexagesimal.cpp)
target_include_directories(pexal_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests/core)
target_link_libraries(pexal_tests PRIVATE pexal_cli GTest::gtest GTest::gtest_main GTest::gmock)
target_compile_definitions(pexal_tests PRIVATE
    PEXAL_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    PEXAL_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}"
    PEXAL_CLI="$<TARGET_FILE:pexal-cli>")
add_dependencies(pexal_tests pexal-cli)
gtest_discover_tests(pexal_tests DISCOVERY_TIMEOUT 60)

include(tests/golden.cmake)

if(PEXAL_ENDURECIDO AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    add_test(NAME hardening_pexal_cli
        COMMAND ${CMAKE_COMMAND} -DPROGRAMA=$<TARGET_FILE:pexal-cli>
            -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/hardening_check.cmake)
endif()

# Window tests (Qt Test, offscreen): one program per file.
if(TARGET pexal_gui)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    foreach(nome test_ajuda test_memo_linhas test_tform1 test_tform1_janelas
            test_tform1_mensagens test_tform3 test_tform4 test_tform5)
        add_executable(gui_${nome} tests/gui/${nome}.cpp)
        target_link_libraries(gui_${nome} PRIVATE pexal_gui Qt6::Test)
        target_compile_definitions(gui_${nome} PRIVATE
            PEXAL_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
            PEXAL_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
        add_test(NAME gui_${nome} COMMAND gui_${nome})
        set_tests_properties(gui_${nome} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/tests/lsan.supp")
    endforeach()
endif()
