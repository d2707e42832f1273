#pragma once

#include "ui/common/window_placer.h"

// What a window placer remembers, for the tests (WindowPlacer befriends this type).
struct WindowPlacerTestAccess {
    // The window's rectangle when the placement ended.
    static wxRect SettledRect(const WindowPlacer& p) { return p.settledRect_; }
};
