#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <map>
#include <vector>

// "sh" or "sz" followed by the six-digit exchange code, for example sh600000.
using StockCode = wxString;

enum AlertType {
    PriceAbove = 1,
    PriceEquals = 2,
    PriceBelow = 3,
    RiseAbove = 4,
    FallAbove = 5,
    ProfitAbove = 6,
    LossAbove = 7,
};

struct AlertCondition {
    int type = 0;
    double value = 0;
    wxDateTime until; // may fire only at or after this time; invalid holds nothing back
};

struct AlertRecord {
    StockCode code;
    std::vector<AlertCondition> conditions;
};

using CostMap = std::map<StockCode, wxString>;

// The watch list shown when the stored one is empty: the two market indices.
inline const char* const kDefaultWatchList = "sh000001,sz399001";

// Pure text rules of the "Stock" section. Splitting keeps empty pieces, and the text after the
// last separator is a piece too.
std::vector<wxString> SplitPieces(const wxString& text, wxUniChar separator);

// Applies the default to an empty list and drops empty pieces and second occurrences.
wxString NormaliseWatchList(const wxString& text);
// Appends the codes not yet in the (normalised) list; returns whether one was appended.
bool AppendCodes(wxString& normalisedList, const std::vector<StockCode>& codes);
wxString RemoveCode(const wxString& list, const StockCode& code);
// Moves the piece at index by delta (the +-1, +-9999 and other-delta rules). Positions that do
// not exist leave the list unchanged.
wxString MoveCode(const wxString& list, int index, int delta);
// Takes code out and puts it back just before `before`. Unchanged when either is not in the list
// or both are the same.
wxString MoveCodeBefore(const wxString& list, const StockCode& code, const StockCode& before);
wxString ToNeteaseList(const wxString& list);

// Whether a text may go into a record: a stock code is two lower-case letters and six digits; a
// cost is a plain C-locale number (digits with at most one decimal point). Neither can then hold
// a separator of the record encodings.
bool IsStockCodeText(const wxString& code);
bool IsCostText(const wxString& cost);

CostMap ParseCosts(const wxString& text);
wxString EncodeCosts(const CostMap& costs);

// Holdings ("Shares" and "BoughtOn"): the same piece shape as "Cost" (code, ",", value, ";").
// Shares are whole numbers in C-locale digits; a stock holding none has no entry. A buy date is
// eight digits, YYYYMMDD. Pieces whose value does not fit are skipped when loading.
using ShareMap = std::map<StockCode, long long>;
using BuyDateMap = std::map<StockCode, wxString>;
bool IsShareCountText(const wxString& shares);
bool IsBuyDateText(const wxString& date);
ShareMap ParseShares(const wxString& text);
wxString EncodeShares(const ShareMap& shares);
BuyDateMap ParseBuyDates(const wxString& text);
wxString EncodeBuyDates(const BuyDateMap& dates);

std::vector<AlertRecord> ParseAlertRecords(const wxString& text);
wxString EncodeAlertRecords(const std::vector<AlertRecord>& records);

// Record-list rules of SetAlertRecord, RemoveAlertType and AddAlertCondition.
void StoreAlertRecord(std::vector<AlertRecord>& records, const AlertRecord& record);
void DropAlertType(std::vector<AlertRecord>& records, const StockCode& code, int type);
void AppendAlertCondition(std::vector<AlertRecord>& records, const StockCode& code,
                          const AlertCondition& condition);
