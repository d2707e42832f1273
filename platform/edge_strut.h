#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;

enum class StrutSide { Clear, Left, Right, Top };

// Makes the window reserve a one-pixel strip along one screen edge, over the span of `at` (the
// window's rectangle where it is going), as panels do; Clear gives it back. Window managers leave
// a window with such a reservation at that edge where it asks to be. Nothing to do on Windows.
void ReserveScreenEdge(wxTopLevelWindow* window, StrutSide side, const wxRect& at);
