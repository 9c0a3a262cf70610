# SPDX-License-Identifier: GPL-3.0-or-later
# Golden files: the real pexal-cli runs each sample input of exemplos/ and its
# output must equal exemplos/esperado/<input>-<encoding>.txt byte for byte.
# The locale is fixed to C so that the environment's separators do not leak in.
set(PEXAL_GOLDEN_OPCOES "--data 08/03/2010 --datum SAD-69 --separador-decimal , --separador-milhar .")
set(PEXAL_GOLDEN_gms "")
set(PEXAL_GOLDEN_compacto "--formato compacto")
set(PEXAL_GOLDEN_utm "--coordenadas UTM")

foreach(entrada gms compacto utm)
    foreach(codificacao 1252 utf8)
        set(opcoes "${PEXAL_GOLDEN_OPCOES} ${PEXAL_GOLDEN_${entrada}}")
        if(codificacao STREQUAL "utf8")
            string(APPEND opcoes " --utf8")
        endif()
        set(nome pontos-${entrada}-${codificacao})
        add_test(NAME golden_${entrada}_${codificacao}
            COMMAND ${CMAKE_COMMAND}
                -DCLI=$<TARGET_FILE:pexal-cli>
                -DENTRADA=${CMAKE_CURRENT_SOURCE_DIR}/exemplos/pontos-${entrada}.txt
                -DESPERADO=${CMAKE_CURRENT_SOURCE_DIR}/exemplos/esperado/${nome}.txt
                -DSAIDA=${CMAKE_CURRENT_BINARY_DIR}/golden/${nome}.txt
                "-DOPCOES=${opcoes}"
                -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/golden_check.cmake)
        set_tests_properties(golden_${entrada}_${codificacao} PROPERTIES
            ENVIRONMENT "LC_ALL=C;LANG=C")
    endforeach()
endforeach()
