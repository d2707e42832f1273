/*
 * Rules of the add-stock dialog: market choice, checking and prefixing a typed code, and the rows
 * and result text of a search.
 */
#include "ui/logic/add_stock_rules.h"

#include "base/quote_format.h"
#include "base/ui_text.h"

int MarketChoiceFor(const wxString& code) {
    // Example: "600000" and "510050" give 0, and "000001" gives 1.
    return code.StartsWith("6") || code.StartsWith("5") ? 0 : 1;
}

wxString ManualCodeError(const wxString& code) {
    // Only short codes fail here; a code longer than six characters passes this check.
    if (code.length() < 6)
        return T("股票代码必须为6位数");
    if (code.Contains(".") || code.Contains("E") || code.Contains("e"))
        return T("股票代码不正确");
    return wxString();
}

StockCode ManualStockCode(const wxString& code, int marketChoice) {
    return (marketChoice == 0 ? "sh" : "sz") + code;
}

SearchResultRow ResultRowOf(const StockQuote& suggestion) {
    // Mid(2) drops the two-letter market prefix: "sh510050" gives "510050".
    return {MarketNameOf(suggestion.code.Left(3)), suggestion.code.Mid(2), suggestion.name};
}

StockCode StockCodeOfRow(const wxString& market, const wxString& digits) {
    // This is the reverse of ResultRowOf: the market name is turned back into its prefix.
    return MarketPrefixOf(market) + digits;
}

wxString SearchOutcomeText(std::size_t found, const wxString& error) {
    if (!error.empty())
        return error;
    if (found > 0)
        return wxString::Format(T("搜索到%i条股票记录, 请选择您要添加的股票"), static_cast<int>(found));
    return T("按照您的输入,没有搜索到股票");
}
