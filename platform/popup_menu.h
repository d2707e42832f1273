#pragma once

#include <wx/gdicmn.h>

class wxMenu;
class wxWindow;

// Shows the menu as a pop-up of owner that opens upward: its bottom-left corner at anchor (screen
// coordinates), whatever the menu's height. Returns when the menu has closed; a chosen item's
// command reaches the menu's handlers as from any pop-up menu.
void PopupMenuAbove(wxWindow* owner, wxMenu* menu, const wxPoint& anchor);
