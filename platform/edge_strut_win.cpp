#include "platform/edge_strut.h"

void ReserveScreenEdge(wxTopLevelWindow*, StrutSide, const wxRect&) {
    // Windows puts a window where the program asks, also at an edge: nothing to reserve.
}
