# Tests of the Windows installer and portable zip under Wine (included from tests/CMakeLists.txt when TICKORA_WIN_DIR is set).
# win.package packs the Windows build's current tickora.exe first (scripts/package-windows.sh, as
# test.sh does after building it), so that the tests never check a package older than the program.
# Each test works in a private copy of the Wine prefix and leaves the shared one as it was.
set(TICKORA_WIN_SETUP ${TICKORA_WIN_DIR}/Tickora-${PROJECT_VERSION}-setup.exe)
set(TICKORA_WIN_ZIP ${TICKORA_WIN_DIR}/Tickora-${PROJECT_VERSION}-win64.zip)
add_test(NAME win.package COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/package-windows.sh ${TICKORA_WIN_DIR})
set_tests_properties(win.package PROPERTIES LABELS "win;install" FIXTURES_SETUP win_packages TIMEOUT 300)
add_test(NAME win.installer
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/windows_installer.sh ${TICKORA_WIN_SETUP} ${CMAKE_BINARY_DIR}
            ${PROJECT_VERSION})
add_test(NAME win.portable_zip
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/windows_portable_zip.sh ${TICKORA_WIN_ZIP} ${CMAKE_BINARY_DIR}
            ${PROJECT_VERSION})
set_tests_properties(win.installer win.portable_zip PROPERTIES LABELS "win;install" FIXTURES_REQUIRED win_packages
    TIMEOUT 300)
