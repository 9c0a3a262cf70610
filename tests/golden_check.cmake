# SPDX-License-Identifier: GPL-3.0-or-later
# Runs `pexal-cli lote ENTRADA SAIDA OPCOES` and fails unless SAIDA equals
# ESPERADO byte for byte. Called by the golden tests with cmake -P.
foreach(variavel CLI ENTRADA ESPERADO SAIDA OPCOES)
    if(NOT DEFINED ${variavel})
        message(FATAL_ERROR "golden_check.cmake: -D${variavel}=... missing")
    endif()
endforeach()

get_filename_component(pasta "${SAIDA}" DIRECTORY)
file(MAKE_DIRECTORY "${pasta}")
file(REMOVE "${SAIDA}")

separate_arguments(opcoes UNIX_COMMAND "${OPCOES}")
execute_process(COMMAND "${CLI}" lote "${ENTRADA}" "${SAIDA}" ${opcoes}
    RESULT_VARIABLE codigo OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT codigo EQUAL 0)
    message(FATAL_ERROR "pexal-cli ended with ${codigo}\n${saida}${erros}")
endif()
if(NOT EXISTS "${SAIDA}")
    message(FATAL_ERROR "pexal-cli wrote no ${SAIDA}")
endif()

file(READ "${SAIDA}" obtido HEX)
file(READ "${ESPERADO}" esperado HEX)
if(NOT obtido STREQUAL esperado)
    # The first differing byte, for the message (two hex digits a byte).
    string(LENGTH "${obtido}" tamanhoObtido)
    string(LENGTH "${esperado}" tamanhoEsperado)
    set(posicao 0)
    while(posicao LESS tamanhoObtido AND posicao LESS tamanhoEsperado)
        string(SUBSTRING "${obtido}" ${posicao} 2 a)
        string(SUBSTRING "${esperado}" ${posicao} 2 b)
        if(NOT a STREQUAL b)
            break()
        endif()
        math(EXPR posicao "${posicao} + 2")
    endwhile()
    math(EXPR byte "${posicao} / 2")
    math(EXPR bytesObtidos "${tamanhoObtido} / 2")
    math(EXPR bytesEsperados "${tamanhoEsperado} / 2")
    message(FATAL_ERROR "${SAIDA} (${bytesObtidos} bytes) differs from ${ESPERADO} "
                        "(${bytesEsperados} bytes) from byte ${byte} on")
endif()
