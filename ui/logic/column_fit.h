#pragma once

#include <span>

// First-run widths of the quote list: when the settings file holds no width for a column, the
// column gets a width that shows its usual content uncut in the list's font, and the window one
// that shows every shown column. The designed widths stay the floor, so a small font changes
// nothing.

// What the list control keeps of a column for text: a cell draws its text in the column width
// less 8 pixels and shortens anything longer with an ellipsis; 2 more keep rounding from
// cutting the last character.
constexpr int kListCellPadding = 10;
// Room a header button keeps around its label.
constexpr int kListHeaderPadding = 16;

// The usual content of each list column (code, name, price, change), in the order of the columns:
// a six-digit code, a four-character name, an index level (prices keep up to three decimals) and
// the widest usual change.
inline constexpr const char* kColumnSamples[] = {"000000", "上证指数", "9999.999", "-10.00"};

// The same for the money columns of a holding (持仓, 市值, 今日盈亏, 持有盈亏, 盈亏%): a large
// position's figures. These columns keep no width of their own in the settings file.
inline constexpr const char* kHoldingColumnSamples[] = {"100000", "1,234,567.89", "-12,345.67", "-123,456.78",
                                                        "-100.00"};

// The width for a column: the designed width, or more when the content or the header needs it.
int FitColumnWidth(int designedWidth, int contentTextWidth, int headerTextWidth);

// The window width that shows the given column widths side by side with room for the list's
// vertical scroll bar; frameExtra is what the frame adds around its client area.
int FitWindowWidth(int designedWidth, std::span<const int> columnWidths, int scrollBarWidth, int frameExtra);
