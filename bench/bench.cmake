# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks (Google Benchmark), run on purpose, never as tests:
# build/release/pexal_bench, build/release/pexal_bench_gui and build/release/pexal_bench_mapa;
# the window's whole batch run: build/release/pexal_bench_janela; the CPU of
# one pexal-cli process against a bare one: bench/custo_cli.sh.
find_package(benchmark REQUIRED)
add_executable(pexal_bench
    bench/bench_geodesy.cpp
    bench/bench_geomag.cpp
    bench/bench_grade.cpp
    bench/bench_lote.cpp
    bench/bench_texto.cpp)
target_link_libraries(pexal_bench PRIVATE pexal_core benchmark::benchmark benchmark::benchmark_main)
# The floor of bench/custo_cli.sh: a program that only prints a line.
add_executable(pexal_bench_linha bench/linha_minima.cpp)

if(TARGET pexal_gui)
    add_executable(pexal_bench_gui bench/gui/bench_memo_lote.cpp)
    target_link_libraries(pexal_bench_gui PRIVATE pexal_gui benchmark::benchmark)
    target_include_directories(pexal_bench_gui PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests/suporte)
    # A whole batch run from the window, for /usr/bin/time -v.
    add_executable(pexal_bench_janela bench/gui/bench_janela_lote.cpp)
    target_link_libraries(pexal_bench_janela PRIVATE pexal_gui)
    add_executable(pexal_bench_mapa bench/gui/bench_mapa.cpp)
    target_link_libraries(pexal_bench_mapa PRIVATE pexal_desenho benchmark::benchmark)
endif()
