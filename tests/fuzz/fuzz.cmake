# SPDX-License-Identifier: GPL-3.0-or-later
# libFuzzer targets: every tests/fuzz/fuzz_*.cpp is one program. Needs clang++
# (CXX=clang++) and a build of its own: -DPEXAL_FUZZ=ON -DPEXAL_GUI=OFF
# -DPEXAL_TESTS=OFF -DPEXAL_BENCH=OFF. scripts/fuzz configures and runs them.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PEXAL_FUZZ needs clang++: configure with CXX=clang++")
endif()

set(PEXAL_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all)

# The core gets the coverage hooks and the sanitizers; whatever links it gets
# the sanitizer runtime.
target_compile_options(pexal_core PRIVATE
    -fsanitize=fuzzer-no-link ${PEXAL_FUZZ_SANITIZERS} -fno-omit-frame-pointer)
target_link_options(pexal_core INTERFACE ${PEXAL_FUZZ_SANITIZERS})

set(PEXAL_FUZZ_FONTES
    tests/fuzz/fuzz_azimute.cpp
    tests/fuzz/fuzz_data_para_ano.cpp
    tests/fuzz/fuzz_entrada_csv.cpp
    tests/fuzz/fuzz_gravadores_sig.cpp
    tests/fuzz/fuzz_gms_texto_para_real.cpp
    tests/fuzz/fuzz_grade.cpp
    tests/fuzz/fuzz_le_numero.cpp
    tests/fuzz/fuzz_leitor_modelos.cpp
    tests/fuzz/fuzz_linha_lote.cpp
    tests/fuzz/fuzz_lote_completo.cpp
    tests/fuzz/fuzz_texto_para_real.cpp)
set(PEXAL_FUZZ_ALVOS "")
foreach(fonte ${PEXAL_FUZZ_FONTES})
    get_filename_component(nome ${fonte} NAME_WE)
    add_executable(${nome} ${fonte})
    target_link_libraries(${nome} PRIVATE pexal_core)
    target_include_directories(${nome} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz ${CMAKE_CURRENT_SOURCE_DIR}/tests/suporte)
    target_compile_options(${nome} PRIVATE
        -fsanitize=fuzzer ${PEXAL_FUZZ_SANITIZERS} -fno-omit-frame-pointer)
    target_link_options(${nome} PRIVATE -fsanitize=fuzzer)
    list(APPEND PEXAL_FUZZ_ALVOS ${nome})
endforeach()
# The whole batch reads its options as the command line does.
target_link_libraries(fuzz_lote_completo PRIVATE pexal_cli)
# The GIS writers, with the core's hooks and sanitizers; GDAL as it comes.
target_compile_options(pexal_gis PRIVATE
    -fsanitize=fuzzer-no-link ${PEXAL_FUZZ_SANITIZERS} -fno-omit-frame-pointer)
target_link_libraries(fuzz_gravadores_sig PRIVATE pexal_gis)
# pexal-gis.so is built (pexal_cli waits for it) but not fuzzed: its
# instrumented code finds the sanitizers' runtime in the program that loads it.
if(TARGET pexal_modulo_gis)
    target_link_options(pexal_modulo_gis PRIVATE -Wl,-z,undefs)
endif()
add_custom_target(pexal_fuzz DEPENDS ${PEXAL_FUZZ_ALVOS})
