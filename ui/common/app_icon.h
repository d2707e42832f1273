#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

// A PNG built into the program, by resource name ("ICON_LOGO"); an empty bitmap when missing.
wxBitmap ResourceBitmap(const char* name);
// The program's icon, "ICON_LOGO".
wxIcon AppIcon();
