#include "stock_records.h"

#include "base/stock_code_rule.h"

#include "base/quote_format.h"

#include <algorithm>
#include <string>

std::vector<wxString> SplitPieces(const wxString& text, wxUniChar separator) {
    std::vector<wxString> pieces;
    size_t start = 0;
    const size_t n = text.length();
    for (size_t i = 0; i < n; ++i) {
        if (text[i] == separator) {
            pieces.push_back(text.Mid(start, i - start));
            start = i + 1;
        }
    }
    pieces.push_back(text.Mid(start));
    return pieces;
}

namespace {

bool ContainsCode(const wxString& builtWithComma, const wxString& piece) {
    // The comma rule: "," + piece occurring in "," + the list built so far.
    return wxString(",").Append(builtWithComma).Find("," + piece) != wxNOT_FOUND;
}

wxString Join(const std::vector<wxString>& pieces) {
    wxString out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i)
            out += ',';
        out += pieces[i];
    }
    return out;
}

} // namespace

wxString NormaliseWatchList(const wxString& text) {
    const wxString source = text.empty() ? wxString(kDefaultWatchList) : text;
    wxString built;
    for (const wxString& piece : SplitPieces(source, ',')) {
        if (!ContainsCode(built, piece)) {
            built += piece;
            built += ',';
        }
    }
    if (built.empty()) // only separators ("," or ",,"): as empty as an empty text
        return kDefaultWatchList;
    built.RemoveLast();
    return built;
}

bool IsStockCodeText(const wxString& code) {
    return IsStockCode(code.wc_str(), code.length());
}

bool IsCostText(const wxString& cost) {
    int digits = 0, points = 0;
    for (const wxUniChar c : cost) {
        if (c == '.')
            ++points;
        else if (c >= '0' && c <= '9')
            ++digits;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

bool AppendCodes(wxString& list, const std::vector<StockCode>& codes) {
    bool appended = false;
    for (const StockCode& code : codes) {
        if (wxString(",").Append(list).Find("," + code) == wxNOT_FOUND) {
            list = list + "," + code;
            appended = true;
        }
    }
    return appended;
}

wxString RemoveCode(const wxString& list, const StockCode& code) {
    std::vector<wxString> kept;
    for (const wxString& piece : SplitPieces(list, ','))
        if (piece != code)
            kept.push_back(piece);
    return Join(kept);
}

wxString MoveCode(const wxString& list, int index, int delta) {
    std::vector<wxString> pieces = SplitPieces(list, ',');
    const int count = static_cast<int>(pieces.size());
    if (index < 0 || index >= count || delta == 0)
        return list;
    if (delta == 1 || delta == -1) {
        const int other = index + delta;
        if (other < 0 || other >= count)
            return list;
        std::swap(pieces[index], pieces[other]);
        return Join(pieces);
    }
    if (delta == 9999 || delta == -9999) {
        wxString moved = pieces[index];
        pieces.erase(pieces.begin() + index);
        if (delta > 0)
            pieces.push_back(moved);
        else
            pieces.insert(pieces.begin(), moved);
        return Join(pieces);
    }
    const int target = index + delta;
    if (target < 0 || target >= count)
        return list;
    const wxString moved = pieces[index];
    wxString built;
    for (int i = 0; i < count; ++i) {
        if (i == index)
            continue;
        if (i == target) {
            built += moved;
            built += ',';
        }
        if (!ContainsCode(built, pieces[i])) {
            built += pieces[i];
            built += ',';
        }
    }
    if (!built.empty())
        built.RemoveLast();
    return built;
}

wxString MoveCodeBefore(const wxString& list, const StockCode& code, const StockCode& before) {
    std::vector<wxString> pieces = SplitPieces(list, ',');
    const auto from = std::find(pieces.begin(), pieces.end(), code);
    if (code == before || from == pieces.end() ||
        std::find(pieces.begin(), pieces.end(), before) == pieces.end())
        return list;
    pieces.erase(from);
    pieces.insert(std::find(pieces.begin(), pieces.end(), before), code);
    return Join(pieces);
}

wxString ToNeteaseList(const wxString& list) {
    wxString out = list;
    out.Replace("sh", "0");
    out.Replace("sz", "1");
    out.Replace(",", ";");
    return out;
}

CostMap ParseCosts(const wxString& text) {
    CostMap costs;
    for (const wxString& piece : SplitPieces(text, ';')) {
        if (piece.length() < 9)
            continue;
        costs[piece.Left(8)] = piece.Mid(9);
    }
    return costs;
}

wxString EncodeCosts(const CostMap& costs) {
    wxString out;
    for (const auto& [code, cost] : costs) {
        if (cost.empty())
            continue;
        out << code << ',' << cost << ';';
    }
    return out;
}

bool IsShareCountText(const wxString& shares) {
    // Up to 15 digits: any real holding, and never past what a long long holds.
    if (shares.empty() || shares.length() > 15)
        return false;
    for (const wxUniChar c : shares)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool IsBuyDateText(const wxString& date) {
    if (date.length() != 8)
        return false;
    for (const wxUniChar c : date)
        if (c < '0' || c > '9')
            return false;
    return true;
}

ShareMap ParseShares(const wxString& text) {
    ShareMap shares;
    for (const auto& [code, value] : ParseCosts(text)) {
        if (!IsShareCountText(value))
            continue;
        long long count = 0;
        for (const wxUniChar c : value)
            count = count * 10 + (c - '0');
        if (count > 0)
            shares[code] = count;
    }
    return shares;
}

wxString EncodeShares(const ShareMap& shares) {
    wxString out;
    for (const auto& [code, count] : shares)
        if (count > 0)
            out << code << ',' << wxString::FromAscii(std::to_string(count).c_str()) << ';';
    return out;
}

BuyDateMap ParseBuyDates(const wxString& text) {
    BuyDateMap dates;
    for (const auto& [code, value] : ParseCosts(text))
        if (IsBuyDateText(value))
            dates[code] = value;
    return dates;
}

wxString EncodeBuyDates(const BuyDateMap& dates) {
    return EncodeCosts(dates);
}

namespace {

const char* const kUntilFormat = "%Y%m%d%H%M%S";

wxDateTime ParseUntil(const wxString& text) {
    wxDateTime when;
    wxString::const_iterator end;
    if (!when.ParseFormat(text, kUntilFormat, &end) || end != text.end())
        return wxDateTime();
    return when;
}

} // namespace

std::vector<AlertRecord> ParseAlertRecords(const wxString& text) {
    std::vector<AlertRecord> records;
    for (const wxString& recordPiece : SplitPieces(text, '-')) {
        if (recordPiece.length() < 10)
            continue;
        AlertRecord record;
        record.code = recordPiece.Left(8);
        for (const wxString& piece : SplitPieces(recordPiece.Mid(9), ';')) {
            const size_t len = piece.length();
            if (len < 14)
                continue;
            AlertCondition condition;
            condition.type = ParseLeadingInt(piece);
            const size_t valueLen = len >= 17 ? len - 17 : wxString::npos;
            condition.value = ParseNumber(piece.Mid(2, valueLen));
            condition.until = ParseUntil(piece.Right(14));
            record.conditions.push_back(condition);
        }
        records.push_back(record);
    }
    return records;
}

wxString EncodeAlertRecords(const std::vector<AlertRecord>& records) {
    wxString out;
    for (const AlertRecord& record : records) {
        out << record.code << ':';
        for (const AlertCondition& c : record.conditions) {
            out << FormatInt(c.type) << ',' << FormatDecimal3(c.value) << ',';
            if (c.until.IsValid())
                out << c.until.Format(kUntilFormat);
            out << ';';
        }
        out << '-';
    }
    return out;
}

void StoreAlertRecord(std::vector<AlertRecord>& records, const AlertRecord& record) {
    std::vector<AlertRecord> rebuilt;
    for (const AlertRecord& r : records)
        if (r.code != record.code)
            rebuilt.push_back(r);
    rebuilt.push_back(record);
    records = std::move(rebuilt);
}

void DropAlertType(std::vector<AlertRecord>& records, const StockCode& code, int type) {
    std::vector<AlertRecord> rebuilt;
    for (const AlertRecord& r : records) {
        if (r.code != code) {
            rebuilt.push_back(r);
            continue;
        }
        if (type <= 0)
            continue;
        AlertRecord kept{r.code, {}};
        for (const AlertCondition& c : r.conditions)
            if (c.type != type)
                kept.conditions.push_back(c);
        if (!kept.conditions.empty())
            rebuilt.push_back(kept);
    }
    records = std::move(rebuilt);
}

void AppendAlertCondition(std::vector<AlertRecord>& records, const StockCode& code,
                          const AlertCondition& condition) {
    bool found = false;
    for (AlertRecord& r : records) {
        if (r.code == code) {
            r.conditions.push_back(condition);
            found = true;
        }
    }
    if (!found)
        records.push_back(AlertRecord{code, {condition}});
}
