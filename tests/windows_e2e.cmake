# End-to-end tests of tickora.exe under Wine (included from tests/CMakeLists.txt when TICKORA_WIN_DIR is set).
# Each is tests/e2e/windows_NAME.sh TICKORA_EXE LINUX_BUILD_DIR (the simulator is this build's); a
# test that this Wine cannot run at all exits with 77 and is reported as skipped (steps it cannot
# show are skipped with a line of their own, see tests/e2e/windows_lib.sh).
foreach(name single_instance instance_commands hotkey dialogs alarm_popup edge_hiding settings_file)
    add_test(NAME win.e2e_${name}
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/windows_${name}.sh ${TICKORA_WIN_DIR}/tickora.exe ${CMAKE_BINARY_DIR})
    set_tests_properties(win.e2e_${name} PROPERTIES LABELS "win;e2e" TIMEOUT 300
        SKIP_RETURN_CODE 77)
endforeach()
