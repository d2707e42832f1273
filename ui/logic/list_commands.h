#pragma once

#include "store/stock_records.h"

#include <wx/string.h>

#include <vector>

// The finance sites a stock's page can be opened on.
enum StockSite { SiteSina = 0, SiteNetease = 1, SiteSohu = 2, SiteHexun = 3, SiteStockstar = 4 };

// The address of the stock's page on a site, e.g. http://<sina host>/realstock/company/sh600000/nc.shtml.
wxString StockPageUrl(StockSite site, const StockCode& code);
// A page on the maker's web site ("/stock", "/ipo", "/stocktool.html").
wxString MakerPageUrl(const wxString& path);

// Which items of the list menu are enabled; recomputed at every opening.
struct ListMenuState {
    bool details = false, cost = false, alert = false;
    bool add = true, remove = false;
    bool moveTop = false, moveUp = false, moveDown = false, moveBottom = false;
    bool links = false; // the five items inside "链接->" (the entry itself is always enabled)
};
// selectedRow is -1 when no row is selected.
ListMenuState ListMenuStateFor(long selectedRow, long rowCount);

// What moving the selected row by delta (-9999, -1, 1, 9999) does: nothing, or a move after which
// the given row is selected.
struct MovePlan {
    bool move = false;
    long newSelection = -1;
};
MovePlan PlanMove(long selectedRow, long rowCount, int delta);
// Where the row of a stock just moved in the watch list goes among the other rows (an index for
// QuoteRows::Move), so that the rows keep the watch list's order: just after the last other row
// whose stock now stands before it in the list, at the top when there is none. Rows and list
// entries need not line up: a listed code may have no row, and a row whose stock is no longer
// listed stays where it is. The row stays put when its stock is not listed.
long RowAfterMove(const std::vector<wxString>& rowCodes, long movedRow,
                  const std::vector<wxString>& watchList);

// The application shortcuts, checked in this order.
enum class ShortcutCommand { None, MoveUp, MoveDown, Add, Delete };
struct ShortcutTexts {
    wxString moveUp, moveDown, add, remove;
};
ShortcutCommand MatchShortcutCommand(const ShortcutTexts& texts, int modifiers, int keyCode);
