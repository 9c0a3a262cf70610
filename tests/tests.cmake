# Core tests: every tests/core/*.cpp goes into one GoogleTest program.
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB PEXAL_CORE_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/core/*.cpp)
if(PEXAL_CORE_TESTS)
    add_executable(pexal_tests ${PEXAL_CORE_TESTS})
    target_link_libraries(pexal_tests PRIVATE pexal_core GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(pexal_tests PRIVATE
        PEXAL_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
        PEXAL_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
    gtest_discover_tests(pexal_tests DISCOVERY_TIMEOUT 60)
endif()

# Window tests (Qt Test, offscreen): one program per tests/gui/test_*.cpp.
if(PEXAL_GUI AND TARGET pexal_gui)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    file(GLOB PEXAL_GUI_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/gui/test_*.cpp)
    foreach(fonte ${PEXAL_GUI_TESTS})
        get_filename_component(nome ${fonte} NAME_WE)
        add_executable(gui_${nome} ${fonte})
        target_link_libraries(gui_${nome} PRIVATE pexal_gui Qt6::Test)
        target_compile_definitions(gui_${nome} PRIVATE
            PEXAL_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
            PEXAL_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
        add_test(NAME gui_${nome} COMMAND gui_${nome})
        set_tests_properties(gui_${nome} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/tests/lsan.supp")
    endforeach()
endif()
