#include "watch_list_file.h"

#include "base/gbk_decode.h"
#include "store/file_io.h"

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <set>
#include <string>

namespace {

// The file's text is walked as std::wstring: a megabyte of it is read character by character.
using Text = std::wstring;

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

bool AllDigits(const Text& text, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
        if (!IsDigit(text[i]))
            return false;
    return to > from;
}

bool IsAsciiLetter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

// ASCII letters folded to lower case; everything else as it is (a full-width letter stays one).
Text AsciiLower(Text text) {
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c + (L'a' - L'A'));
    return text;
}

// Blanks (also the ideographic space) and the quotes a spreadsheet may leave around a code.
Text Trimmed(const Text& text) {
    size_t start = 0, end = text.length();
    auto strip = [](wchar_t c) { return c == L' ' || c == L'\t' || c == 0x3000 || c == L'"' || c == L'\''; };
    while (start < end && strip(text[start]))
        ++start;
    while (end > start && strip(text[end - 1]))
        --end;
    return text.substr(start, end - start);
}

// Blank, comma, semicolon, tab, and their full-width forms that Chinese text often holds.
bool IsSeparator(wchar_t c) {
    return c == L' ' || c == L',' || c == L';' || c == L'\t' || c == 0x3000 || c == 0xFF0C || c == 0xFF1B;
}

std::vector<Text> Tokens(const Text& line) {
    std::vector<Text> tokens;
    size_t start = 0;
    for (size_t i = 0; i <= line.length(); ++i) {
        if (i == line.length() || IsSeparator(line[i])) {
            if (i > start)
                tokens.push_back(Trimmed(line.substr(start, i - start)));
            start = i + 1;
        }
    }
    return tokens;
}

// The file's text: UTF-8 (a byte-order mark dropped) when the bytes are valid UTF-8, else GB18030.
Text DecodeFileText(const std::string& bytes) {
    size_t start = 0;
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        start = 3;
    const size_t length = bytes.size() - start;
    if (length == 0)
        return {};
    const wxString text = wxString::FromUTF8(bytes.data() + start, length);
    if (text.empty())
        return DecodeGbkW(bytes.data() + start, length);
    return text.ToStdWstring();
}

// Lines without their ends (CRLF, LF or a lone CR).
std::vector<Text> Lines(const Text& text) {
    std::vector<Text> lines;
    size_t start = 0;
    const size_t n = text.length();
    for (size_t i = 0; i < n; ++i) {
        const wchar_t c = text[i];
        if (c == L'\r' || c == L'\n') {
            lines.push_back(text.substr(start, i - start));
            if (c == L'\r' && i + 1 < n && text[i + 1] == L'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.push_back(text.substr(start));
    return lines;
}

bool IsBlank(const Text& line) {
    return Trimmed(line).empty();
}

// A share count as the records hold it; "0" reads as no holding.
long long ShareCount(const Text& text) {
    long long count = 0;
    for (const wchar_t c : text)
        count = count * 10 + (c - L'0');
    return count;
}

// One CSV record read from text at pos (RFC 4180: quoted fields may hold commas, doubled quotes
// and line breaks). Advances pos past the record's line end and line past the lines it used.
std::vector<Text> ReadCsvRecord(const Text& text, size_t& pos, int& line) {
    std::vector<Text> fields;
    Text field;
    bool quoted = false;
    const size_t n = text.length();
    while (pos < n) {
        const wchar_t c = text[pos];
        if (quoted) {
            if (c == L'"') {
                if (pos + 1 < n && text[pos + 1] == L'"') {
                    field += L'"';
                    ++pos;
                } else {
                    quoted = false;
                }
            } else {
                if (c == L'\n' || (c == L'\r' && (pos + 1 >= n || text[pos + 1] != L'\n')))
                    ++line;
                field += c;
            }
            ++pos;
            continue;
        }
        if (c == L'"') {
            quoted = true;
        } else if (c == L',') {
            fields.push_back(field);
            field.clear();
        } else if (c == L'\r' || c == L'\n') {
            ++pos;
            if (c == L'\r' && pos < n && text[pos] == L'\n')
                ++pos;
            ++line;
            break;
        } else {
            field += c;
        }
        ++pos;
    }
    fields.push_back(field);
    return fields;
}

StockCode CodeFromText(const Text& token) {
    // No form of a code is shorter than six or longer than nine characters.
    return token.length() < 6 || token.length() > 9 ? StockCode() : CodeFromFileToken(wxString(token));
}

class CodeCollector {
public:
    explicit CodeCollector(WatchListFileContent& content) : content_(content) {}
    // False once the file names too many codes.
    bool Add(const StockCode& code) {
        if (seen_.insert(code).second) {
            if (seen_.size() > kWatchListFileMaxCodes)
                return false;
            content_.codes.push_back(code);
        }
        return true;
    }

private:
    WatchListFileContent& content_;
    std::set<StockCode> seen_;
};

WatchListFileContent TooManyCodes() {
    WatchListFileContent refused;
    refused.error = WatchListFileError::TooManyCodes;
    return refused;
}

WatchListFileContent ParseCsv(const Text& text, size_t headerEnd, int headerLine) {
    WatchListFileContent content;
    content.isCsv = true;
    CodeCollector collector(content);
    size_t pos = headerEnd;
    int line = headerLine + 1;
    while (pos < text.length()) {
        const int recordLine = line;
        const std::vector<Text> fields = ReadCsvRecord(text, pos, line);
        if (fields.size() == 1 && IsBlank(fields[0]))
            continue;
        const StockCode code = CodeFromText(Trimmed(fields[0]));
        const Text cost = fields.size() > 2 ? Trimmed(fields[2]) : Text();
        const Text shares = fields.size() > 3 ? Trimmed(fields[3]) : Text();
        if (code.empty() || (!cost.empty() && !IsCostText(wxString(cost))) ||
            (!shares.empty() && !IsShareCountText(wxString(shares)))) {
            content.badLines.push_back(recordLine);
            continue;
        }
        if (!collector.Add(code))
            return TooManyCodes();
        if (!cost.empty())
            content.costs[code] = cost;
        if (!shares.empty() && ShareCount(shares) > 0)
            content.shares[code] = ShareCount(shares);
    }
    return content;
}

// How a token on a line is written.
enum class TokenForm {
    None,     // no code
    Explicit, // with its market: sh600000, 600000.SH
    Bare,     // six digits
    Block     // the block-file form (market digit and code, 1600000), counted only alone on its line
};

struct TokenReading {
    TokenForm form = TokenForm::None;
    StockCode code; // empty for another market's code written in the form
};

TokenReading ReadToken(const Text& token, bool alone) {
    const size_t n = token.length();
    TokenForm form = TokenForm::None;
    if (n == 6 && AllDigits(token, 0, 6))
        form = TokenForm::Bare;
    else if (n == 7 && AllDigits(token, 0, 7))
        form = alone ? TokenForm::Block : TokenForm::None;
    else if ((n == 8 && IsAsciiLetter(token[0]) && IsAsciiLetter(token[1]) && AllDigits(token, 2, 8)) ||
             (n == 9 && AllDigits(token, 0, 6) && token[6] == L'.' && IsAsciiLetter(token[7]) &&
              IsAsciiLetter(token[8])))
        form = TokenForm::Explicit;
    if (form == TokenForm::None)
        return {};
    return {form, CodeFromFileToken(wxString(token))};
}

// The codes of one line of text. A line of codes only is a list: every token counts. On a line
// with other words (names, prices, volumes) the codes written with their market count; without
// one, only the line's first six-digit number is its code, the numbers after it are not codes.
std::vector<TokenReading> CodesOfLine(const Text& line) {
    std::vector<Text> tokens = Tokens(line);
    std::erase_if(tokens, [](const Text& token) { return token.empty(); });
    std::vector<TokenReading> readings;
    bool list = true, anyExplicit = false;
    for (const Text& token : tokens) {
        readings.push_back(ReadToken(token, tokens.size() == 1));
        list = list && readings.back().form != TokenForm::None;
        anyExplicit = anyExplicit || readings.back().form == TokenForm::Explicit;
    }
    if (list)
        return readings;
    std::vector<TokenReading> codes;
    for (const TokenReading& reading : readings)
        if (reading.form == (anyExplicit ? TokenForm::Explicit : TokenForm::Bare))
            codes.push_back(reading);
    if (!anyExplicit && codes.size() > 1)
        codes.resize(1);
    return codes;
}

WatchListFileContent ParseText(const std::vector<Text>& lines) {
    WatchListFileContent content;
    CodeCollector collector(content);
    for (size_t i = 0; i < lines.size(); ++i) {
        bool found = false, foreign = false;
        for (const TokenReading& reading : CodesOfLine(lines[i])) {
            if (reading.code.empty()) {
                foreign = true;
            } else {
                found = true;
                if (!collector.Add(reading.code))
                    return TooManyCodes();
            }
        }
        if (foreign || (!found && !IsBlank(lines[i])))
            content.badLines.push_back(static_cast<int>(i + 1));
    }
    return content;
}

} // namespace

StockCode CodeFromFileToken(const wxString& token) {
    const Text t = AsciiLower(token.ToStdWstring());
    const size_t n = t.length();
    auto code = [](const char* prefix, const Text& digits) { return wxString(prefix) + wxString(digits); };
    if (n == 8 && (t.compare(0, 2, L"sh") == 0 || t.compare(0, 2, L"sz") == 0) && AllDigits(t, 2, 8))
        return wxString(t);
    if (n == 9 && AllDigits(t, 0, 6) && t[6] == L'.') {
        const Text suffix = t.substr(7);
        if (suffix == L"sh" || suffix == L"ss")
            return code("sh", t.substr(0, 6));
        if (suffix == L"sz")
            return code("sz", t.substr(0, 6));
        return {};
    }
    if (n == 7 && AllDigits(t, 0, 7)) {
        if (t[0] == L'1')
            return code("sh", t.substr(1));
        if (t[0] == L'0')
            return code("sz", t.substr(1));
        return {};
    }
    if (n == 6 && AllDigits(t, 0, 6)) {
        // Beijing's codes (920xxx, the index 899xxx, the old 43/83/87/88xxxx) are not listed.
        for (const wchar_t* beijing : {L"92", L"899", L"43", L"83", L"87", L"88"})
            if (t.compare(0, std::wcslen(beijing), beijing) == 0)
                return {};
        return code(t[0] == L'6' || t[0] == L'5' || t.compare(0, 3, L"900") == 0 ? "sh" : "sz", t);
    }
    return {};
}

WatchListFileContent ParseWatchListFile(const std::string& bytes) {
    if (bytes.size() > kWatchListFileMaxBytes) {
        WatchListFileContent refused;
        refused.error = WatchListFileError::TooLarge;
        return refused;
    }
    const Text text = DecodeFileText(bytes);
    // Our CSV is known by its header on the first line that holds anything.
    size_t pos = 0;
    int line = 1;
    while (pos < text.length()) {
        size_t end = pos;
        while (end < text.length() && text[end] != '\r' && text[end] != '\n')
            ++end;
        const Text first = text.substr(pos, end - pos);
        if (end < text.length() && text[end] == '\r')
            ++end;
        if (end < text.length() && text[end] == '\n')
            ++end;
        if (!IsBlank(first)) {
            if (AsciiLower(Trimmed(first)) == wxString(kWatchListCsvHeader).ToStdWstring())
                return ParseCsv(text, end, line);
            break;
        }
        pos = end;
        ++line;
    }
    const std::vector<Text> lines = Lines(text);
    return ParseText(lines);
}

WatchListFileContent ReadWatchListFile(const wxString& path) {
    WatchListFileContent content;
    const std::string file = path.utf8_string();
    const FileStamp stamp = StampOfFile(file);
    if (stamp.size >= 0 && static_cast<unsigned long long>(stamp.size) > kWatchListFileMaxBytes) {
        content.error = WatchListFileError::TooLarge;
        return content;
    }
    std::FILE* in = IsRegularFile(file) ? OpenFileForReading(file) : nullptr;
    if (!in) {
        content.error = WatchListFileError::Unreadable;
        return content;
    }
    // One byte more than the limit: a file that grew since its size was taken is still refused.
    std::string bytes(kWatchListFileMaxBytes + 1, '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        const size_t n = std::fread(bytes.data() + got, 1, bytes.size() - got, in);
        if (n == 0)
            break;
        got += n;
    }
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) {
        content.error = WatchListFileError::Unreadable;
        return content;
    }
    bytes.resize(got);
    return ParseWatchListFile(bytes);
}

bool WriteWatchListFile(const wxString& path, const std::string& bytes) {
    return ReplaceFileAtomically(path.utf8_string(), bytes);
}

WatchListImportPlan PlanWatchListImport(const WatchListFileContent& content, const wxString& watchList,
                                        const CostMap& currentCosts, const ShareMap& currentShares) {
    WatchListImportPlan plan;
    const std::vector<wxString> listed = SplitPieces(watchList, ',');
    const std::set<wxString> listedSet(listed.begin(), listed.end());
    for (const StockCode& code : content.codes) {
        if (listedSet.count(code))
            ++plan.alreadyListed;
        else
            plan.toAdd.push_back(code);
    }
    // Counted by stock: a record is replaced when the stock has one already that the file changes,
    // new when the file gives one the stock does not have.
    std::set<StockCode> replaced, added;
    auto compare = [&](const auto& current, const StockCode& code, const auto& value) {
        auto it = current.find(code);
        if (it == current.end())
            added.insert(code);
        else if (it->second != value)
            replaced.insert(code);
    };
    for (const auto& [code, cost] : content.costs) {
        plan.costs[code] = cost;
        compare(currentCosts, code, cost);
    }
    for (const auto& [code, shares] : content.shares) {
        plan.shares[code] = shares;
        compare(currentShares, code, shares);
    }
    for (const StockCode& code : replaced)
        added.erase(code);
    plan.replacedRecords = replaced.size();
    plan.newRecords = added.size();
    return plan;
}

std::string WatchListAsText(const std::vector<StockCode>& codes) {
    std::string out;
    for (const StockCode& code : codes) {
        out += code.utf8_string();
        out += '\n';
    }
    return out;
}

std::string CsvField(const wxString& text) {
    std::string raw = text.utf8_string();
    // What a spreadsheet would start a formula with is made text by a leading apostrophe.
    if (!raw.empty() && std::strchr("=+-@\t\r", raw[0]))
        raw.insert(0, 1, '\'');
    if (raw.find_first_of(",\"\r\n") == std::string::npos)
        return raw;
    std::string out = "\"";
    for (char c : raw) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string WatchListAsCsv(const std::vector<StockCode>& codes, const std::map<StockCode, wxString>& names,
                           const CostMap& costs, const ShareMap& shares) {
    auto valueOf = [](const std::map<StockCode, wxString>& map, const StockCode& code) {
        auto it = map.find(code);
        return it == map.end() ? wxString() : it->second;
    };
    auto sharesOf = [&shares](const StockCode& code) {
        auto it = shares.find(code);
        return it == shares.end() || it->second <= 0 ? wxString() : wxString(std::to_string(it->second));
    };
    // UTF-8 with a byte-order mark: spreadsheets on Chinese Windows read it as GBK without one.
    std::string out = "\xEF\xBB\xBF";
    out += kWatchListCsvHeader;
    out += "\r\n";
    for (const StockCode& code : codes) {
        out += CsvField(code) + ',' + CsvField(valueOf(names, code)) + ',' + CsvField(valueOf(costs, code)) +
               ',' + CsvField(sharesOf(code)) + "\r\n";
    }
    return out;
}
