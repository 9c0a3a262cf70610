# The Qt windows: every TForm*/Gui* file of the subsystem folders goes into
# pexal_gui; app/GuiMain.cpp is the program's entry point.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOUIC ON)

file(GLOB PEXAL_GUI_SOURCES CONFIGURE_DEPENDS
    app/TForm* app/Gui* geomag/TForm* geodesy/TForm* sheets/TForm* sheets/Gui*
    windows/TForm* windows/Gui* text/Gui*)
list(FILTER PEXAL_GUI_SOURCES EXCLUDE REGEX "/GuiMain\\.cpp$")

if(PEXAL_GUI_SOURCES)
    add_library(pexal_gui STATIC ${PEXAL_GUI_SOURCES})
    set_target_properties(pexal_gui PROPERTIES AUTOUIC_SEARCH_PATHS
        "${CMAKE_CURRENT_SOURCE_DIR}/app;${CMAKE_CURRENT_SOURCE_DIR}/sheets;${CMAKE_CURRENT_SOURCE_DIR}/windows")
    target_include_directories(pexal_gui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(pexal_gui PUBLIC pexal_core Qt6::Widgets)
    target_compile_definitions(pexal_gui PUBLIC PEXAL_VERSAO="${PROJECT_VERSION}")
endif()

if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/app/GuiMain.cpp)
    add_executable(pexal WIN32 app/GuiMain.cpp)
    target_link_libraries(pexal PRIVATE pexal_gui)
    if(WIN32)
        target_sources(pexal PRIVATE app/pexal.rc)
    endif()

    include(GNUInstallDirs)
    install(TARGETS pexal RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(UNIX AND NOT APPLE)
        install(FILES app/pexal.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    endif()
endif()

include(help/help.cmake OPTIONAL)

# The main window's share of a batch run; run on purpose, like pexal_bench.
if(PEXAL_BENCH AND TARGET pexal_gui AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/bench/gui/bench_memo_lote.cpp)
    find_package(benchmark REQUIRED)
    add_executable(pexal_bench_gui bench/gui/bench_memo_lote.cpp)
    target_link_libraries(pexal_bench_gui PRIVATE pexal_gui benchmark::benchmark)
endif()
