# SPDX-License-Identifier: GPL-3.0-or-later
# The QGIS plugin (pure Python, runs the installed pexal-cli): staged in
# build/qgis/pexal with its metadata and icon, zipped for QGIS's "install
# from ZIP" (target pexal_qgis_zip), installed only with the component pexal-qgis (its own package).
set(PEXAL_QGIS_FONTES
    __init__.py alg_diagrama.py alg_folhas.py alg_grade.py alg_pontos.py comuns.py
    executavel.py plugin.py provedor.py)
set(PEXAL_QGIS_PASTA ${CMAKE_CURRENT_BINARY_DIR}/qgis/pexal)
set(PEXAL_QGIS_ZIP ${CMAKE_CURRENT_BINARY_DIR}/pexal-qgis-${PROJECT_VERSION}.zip)

set(_pexal_qgis_arquivos)
foreach(_fonte ${PEXAL_QGIS_FONTES})
    add_custom_command(OUTPUT ${PEXAL_QGIS_PASTA}/${_fonte}
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/qgis/pexal/${_fonte}
                ${PEXAL_QGIS_PASTA}/${_fonte}
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/qgis/pexal/${_fonte})
    list(APPEND _pexal_qgis_arquivos ${PEXAL_QGIS_PASTA}/${_fonte})
endforeach()
add_custom_command(OUTPUT ${PEXAL_QGIS_PASTA}/icon.svg ${PEXAL_QGIS_PASTA}/LICENSE
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/packaging/icons/pexal.svg
            ${PEXAL_QGIS_PASTA}/icon.svg
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE
            ${PEXAL_QGIS_PASTA}/LICENSE
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/icons/pexal.svg
            ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
configure_file(qgis/pexal/metadata.txt.in ${PEXAL_QGIS_PASTA}/metadata.txt @ONLY)
list(APPEND _pexal_qgis_arquivos ${PEXAL_QGIS_PASTA}/icon.svg ${PEXAL_QGIS_PASTA}/LICENSE)
add_custom_target(pexal_qgis ALL DEPENDS ${_pexal_qgis_arquivos})

add_custom_command(OUTPUT ${PEXAL_QGIS_ZIP}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${PEXAL_QGIS_ZIP}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${PEXAL_QGIS_ZIP} --format=zip pexal
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/qgis
    DEPENDS ${_pexal_qgis_arquivos} ${PEXAL_QGIS_PASTA}/metadata.txt)
add_custom_target(pexal_qgis_zip DEPENDS ${PEXAL_QGIS_ZIP})

# Not in the main package yet: `cmake --install build/release --component qgis`.
install(DIRECTORY ${PEXAL_QGIS_PASTA} DESTINATION ${CMAKE_INSTALL_DATADIR}/qgis/python/plugins
        COMPONENT pexal-qgis EXCLUDE_FROM_ALL)

# Headless tests with Debian's QGIS (python3-qgis, qgis-providers, qgis for
# qgis_process), skipped when it is not installed.
if(PEXAL_TESTS)
    find_program(PEXAL_PYTHON_QGIS python3 PATHS /usr/bin NO_DEFAULT_PATH)
    if(PEXAL_PYTHON_QGIS)
        execute_process(COMMAND ${PEXAL_PYTHON_QGIS} -c "import qgis.core, pytest"
                        RESULT_VARIABLE _sem_qgis OUTPUT_QUIET ERROR_QUIET)
    endif()
    if(PEXAL_PYTHON_QGIS AND _sem_qgis EQUAL 0)
        # A home of its own: the user's QGIS profile is left alone.
        file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/qgis-casa)
        add_test(NAME qgis_plugin
                 COMMAND ${PEXAL_PYTHON_QGIS} -m pytest -q -p no:cacheprovider
                         ${CMAKE_CURRENT_SOURCE_DIR}/qgis/testes)
        set_tests_properties(qgis_plugin PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PEXAL_CLI=$<TARGET_FILE:pexal-cli>;PEXAL_QGIS_PLUGIN=${CMAKE_CURRENT_BINARY_DIR}/qgis;PYTHONDONTWRITEBYTECODE=1;HOME=${CMAKE_CURRENT_BINARY_DIR}/qgis-casa;XDG_RUNTIME_DIR=${CMAKE_CURRENT_BINARY_DIR}/qgis-casa"
            TIMEOUT 600)
    else()
        message(STATUS "QGIS para Python não encontrado: sem os testes do complemento QGIS")
    endif()
endif()
