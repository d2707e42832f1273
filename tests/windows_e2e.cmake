# End-to-end tests of tickora.exe under Wine (included from tests/CMakeLists.txt when TICKORA_WIN_DIR is set).
