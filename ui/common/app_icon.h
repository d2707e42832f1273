#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

// A PNG built into the program, by resource name ("ICON_LOGO"); an empty bitmap when missing.
wxBitmap ResourceBitmap(const char* name);
// The program's icon, "ICON_LOGO".
wxIcon AppIcon();
// The icon's name in the desktop's icon theme, where an installed Tickora put it.
inline constexpr char kAppIconName[] = TICKORA_APP_ID;
