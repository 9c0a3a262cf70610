# The command line pexal-cli: option parsing and printing over pexal_core.
# Everything but main() is a library, so that the tests can reach it.
find_package(CLI11 CONFIG REQUIRED)

file(GLOB PEXAL_CLI_FONTES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cli/*.cpp)
list(FILTER PEXAL_CLI_FONTES EXCLUDE REGEX "/PexalCli\\.cpp$")
add_library(pexal_cli STATIC ${PEXAL_CLI_FONTES})
target_link_libraries(pexal_cli PUBLIC pexal_core CLI11::CLI11)

add_executable(pexal-cli ${CMAKE_CURRENT_SOURCE_DIR}/cli/PexalCli.cpp)
target_link_libraries(pexal-cli PRIVATE pexal_cli)
target_compile_definitions(pexal-cli PRIVATE PEXAL_VERSAO="${PROJECT_VERSION}")

# tests/core/test_cli*.cpp run the real executable; the test program is
# defined after this file, hence the deferred call.
function(pexal_cli_nos_testes)
    if(TARGET pexal_tests)
        target_link_libraries(pexal_tests PRIVATE pexal_cli)
        target_compile_definitions(pexal_tests PRIVATE
            PEXAL_CLI="$<TARGET_FILE:pexal-cli>" PEXAL_VERSAO="${PROJECT_VERSION}")
        add_dependencies(pexal_tests pexal-cli)
    endif()
endfunction()
cmake_language(DEFER CALL pexal_cli_nos_testes)
