#pragma once

#include <wx/string.h>

// A text of the program's own (the Chinese texts of windows, dialogs and messages), written in the
// sources as UTF-8, as the toolkit's string. Independent of the locale the program runs under.
inline wxString T(const char* utf8) {
    return wxString::FromUTF8(utf8);
}
