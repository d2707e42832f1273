#include "ui/logic/column_fit.h"

#include <algorithm>
#include <numeric>

int FitColumnWidth(int designedWidth, int contentTextWidth, int headerTextWidth) {
    return std::max(
        {designedWidth, contentTextWidth + kListCellPadding, headerTextWidth + kListHeaderPadding});
}

int FitWindowWidth(int designedWidth, std::span<const int> columnWidths, int scrollBarWidth, int frameExtra) {
    const int columns = std::accumulate(columnWidths.begin(), columnWidths.end(), 0);
    return std::max(designedWidth, columns + std::max(0, scrollBarWidth) + std::max(0, frameExtra));
}
