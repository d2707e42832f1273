#pragma once

#include "ui/main/edge_hiding.h"

// Edge hiding's timer, for the tests (EdgeHiding befriends this type).
struct EdgeHidingTestAccess {
    static const wxTimer& Timer(const EdgeHiding& e) { return e.timer_; }
};
