#pragma once

#include "store/stock_records.h"

#include <wx/string.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// Watch-list files: what the import reads and the export writes. Pure functions of bytes and
// texts; the file dialogs and the settings writes are the main window's.

// Files larger than this are refused before they are read.
inline constexpr size_t kWatchListFileMaxBytes = 1024 * 1024;
// A file naming more distinct codes than this is refused.
inline constexpr size_t kWatchListFileMaxCodes = 5000;

// The header line of our own CSV export.
inline const char* const kWatchListCsvHeader = "code,name,cost,shares";

// One code as written in a file, in any of the usual forms: sh600000 / SH600000, 600000.SH,
// 600000.SS, 000001.SZ, the block-file form 1600000 / 0000001 (market digit 1 Shanghai, 0 Shenzhen,
// then the code), or a bare six-digit code (a leading 6 or 5, or 900, is Shanghai; Beijing's 92,
// 899, 43, 83, 87 and 88 are no code; any other Shenzhen). Gives the prefixed code, or an empty
// text when the token is no code we can list.
StockCode CodeFromFileToken(const wxString& token);

enum class WatchListFileError {
    None,
    TooLarge,     // more than kWatchListFileMaxBytes
    TooManyCodes, // more than kWatchListFileMaxCodes distinct codes
    Unreadable    // the file could not be opened or read
};

struct WatchListFileContent {
    WatchListFileError error = WatchListFileError::None;
    bool isCsv = false;           // our own CSV (header line kWatchListCsvHeader)
    std::vector<StockCode> codes; // distinct, in the order of the file
    CostMap costs;                // CSV only: plain C-locale numbers
    ShareMap shares;              // CSV only: whole numbers above 0 (0 is no holding)
    std::vector<int> badLines;    // line numbers (from 1) not understood, in order
};

// Reads a watch-list file's bytes: UTF-8 with or without a byte-order mark, or else GB18030. Never
// fails on any bytes: undecodable ones become U+FFFD, which is no code.
//  - Our CSV (the header first): one record a line (RFC 4180 quoting), the code in any form above,
//    cost and shares kept when they are plain numbers; a record whose code or numbers do not read
//    is not understood.
//  - Any other text: one or more codes a line, separated by blanks, commas, semicolons or tabs.
//    A line of codes only is a list of codes; on a line with other words (names, prices, volumes)
//    the codes written with their market count, and without one only the first six-digit number.
//    The block-file form counts only alone on its line. A line with text but no code, or whose
//    codes include one of another market, is not understood.
WatchListFileContent ParseWatchListFile(const std::string& bytes);

// Reads a file for ParseWatchListFile: one larger than kWatchListFileMaxBytes is refused before
// its content is read.
WatchListFileContent ReadWatchListFile(const wxString& path);
// Writes an export whole (a temporary file renamed over the target); false when it could not.
bool WriteWatchListFile(const wxString& path, const std::string& bytes);

// What an import would do to the current watch list: the codes to append (not listed yet, in the
// file's order), how many were listed already, and for a CSV the cost and share records it would
// set, how many stocks would get a record they do not have and how many have one the file changes.
struct WatchListImportPlan {
    std::vector<StockCode> toAdd;
    size_t alreadyListed = 0;
    CostMap costs;
    ShareMap shares;
    size_t newRecords = 0;
    size_t replacedRecords = 0;
    // Whether importing would change anything.
    bool ChangesAnything() const { return !toAdd.empty() || newRecords > 0 || replacedRecords > 0; }
};
WatchListImportPlan PlanWatchListImport(const WatchListFileContent& content, const wxString& watchList,
                                        const CostMap& currentCosts, const ShareMap& currentShares);

// The export: one prefixed code a line in list order, UTF-8, "\n" line ends.
std::string WatchListAsText(const std::vector<StockCode>& codes);
// One CSV field, quoted when it holds a comma, a quote or a line break (RFC 4180). A text that
// starts with =, +, -, @, a tab or a carriage return gets a leading apostrophe, so that a
// spreadsheet shows it as text instead of running it as a formula.
std::string CsvField(const wxString& text);
// Our CSV: a UTF-8 byte-order mark, the header, then code,name,cost,shares for every code in list
// order, CRLF line ends. A missing name, cost or share count is an empty field.
std::string WatchListAsCsv(const std::vector<StockCode>& codes, const std::map<StockCode, wxString>& names,
                           const CostMap& costs, const ShareMap& shares);
