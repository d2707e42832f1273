#pragma once

#include <wx/icon.h>

// The 16 x 16 bell of the alert dialog and the alarm popup (resources/icon_bell.png).
wxIcon BellIcon();
