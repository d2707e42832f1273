#include "ui/logic/shown_columns.h"

#include "store/settings.h"
#include "ui/logic/quote_rows.h"

bool IsColumnShown(const Settings& s, int column) {
    switch (column) {
    case 1:
        return s.GetShowCode();
    case 2:
        return s.GetShowName();
    case 3:
        return s.GetShowPrice();
    case 4:
        return s.GetShowPerc();
    case kFirstHoldingColumn + SharesColumn:
        return s.GetShowShares();
    case kFirstHoldingColumn + MarketValueColumn:
        return s.GetShowMarketValue();
    case kFirstHoldingColumn + TodayProfitColumn:
        return s.GetShowTodayProfit();
    case kFirstHoldingColumn + ProfitColumn:
        return s.GetShowProfit();
    case kFirstHoldingColumn + ProfitPercentColumn:
        return s.GetShowProfitPerc();
    case kSparklineColumn:
        return s.GetShowSparkline();
    default:
        return false;
    }
}
