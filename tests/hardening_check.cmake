# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that a program was linked with the hardening flags: PIE, full RELRO
# (GNU_RELRO and BIND_NOW), the stack protector and fortified libc calls.
# Usage: cmake -DPROGRAMA=<file> -P hardening_check.cmake
find_program(READELF readelf REQUIRED)
execute_process(COMMAND ${READELF} -W -h -l -d --dyn-syms ${PROGRAMA}
    OUTPUT_VARIABLE elf RESULT_VARIABLE codigo)
if(NOT codigo EQUAL 0)
    message(FATAL_ERROR "readelf failed on ${PROGRAMA}")
endif()
set(faltando "")
foreach(marca "Type:[ ]+DYN" "GNU_RELRO" "FLAGS[^\n]*BIND_NOW|FLAGS_1[^\n]*NOW" "__stack_chk_fail"
        "__[a-z]+_chk")
    if(NOT elf MATCHES "${marca}")
        list(APPEND faltando "${marca}")
    endif()
endforeach()
if(faltando)
    message(FATAL_ERROR "${PROGRAMA} lacks: ${faltando}")
endif()
