#pragma once

#include "ui/main/list_sparklines.h"

// What the 走势 column keeps, for the tests (ListSparklines befriends this type).
struct ListSparklinesTestAccess {
    // A batch of minute-line fetches is running.
    static bool FetchOut(const ListSparklines& s) { return s.sparklineFetchOut_; }
};
