# Tests of the Windows installer and portable zip under Wine (included from tests/CMakeLists.txt when TICKORA_WIN_DIR is set).
