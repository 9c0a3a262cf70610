# Benchmarks (Google Benchmark): run on purpose with build/release/pexal_bench.
find_package(benchmark REQUIRED)
file(GLOB PEXAL_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp)
if(PEXAL_BENCH_SOURCES)
    add_executable(pexal_bench ${PEXAL_BENCH_SOURCES})
    target_link_libraries(pexal_bench PRIVATE pexal_core benchmark::benchmark benchmark::benchmark_main)
endif()
