#include "minute_parser.h"

#include "base/stock_code_rule.h"

#include <charconv>
#include <cmath>

namespace {

// Deeper nesting than this is no answer of the service (and would only cost stack).
constexpr int kMaxDepth = 32;

// A small JSON reader over the answer's bytes: enough to walk to the members read and to skip all
// others. Every function returns false on anything that is not JSON.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : s_(text) {}

    bool AtEnd() {
        SkipBlanks();
        return i_ == s_.size();
    }

    // Calls member(key) for every member of an object; member must read or skip the value.
    template <class F> bool Object(F&& member) {
        if (!Take('{') || ++depth_ > kMaxDepth)
            return false;
        if (Take('}'))
            return --depth_, true;
        for (;;) {
            std::string key;
            if (!String(key) || !Take(':') || !member(key))
                return false;
            if (Take(','))
                continue;
            if (!Take('}'))
                return false;
            return --depth_, true;
        }
    }

    // Calls element() for every element of an array; element must read or skip the value.
    template <class F> bool Array(F&& element) {
        if (!Take('[') || ++depth_ > kMaxDepth)
            return false;
        if (Take(']'))
            return --depth_, true;
        for (;;) {
            if (!element())
                return false;
            if (Take(','))
                continue;
            if (!Take(']'))
                return false;
            return --depth_, true;
        }
    }

    // A string's ASCII content; escapes of characters outside ASCII read as '?'.
    bool String(std::string& out) {
        out.clear();
        if (!Take('"'))
            return false;
        while (i_ < s_.size()) {
            const char c = s_[i_++];
            if (c == '"')
                return true;
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= s_.size())
                return false;
            const char e = s_[i_++];
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                if (s_.size() - i_ < 4)
                    return false;
                unsigned value = 0;
                const auto [end, ec] = std::from_chars(s_.data() + i_, s_.data() + i_ + 4, value, 16);
                if (ec != std::errc() || end != s_.data() + i_ + 4)
                    return false;
                i_ += 4;
                out += value < 0x80 ? static_cast<char>(value) : '?';
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }

    bool Number(double& value) {
        SkipBlanks();
        const char* begin = s_.data() + i_;
        const char* end = s_.data() + s_.size();
        const auto [stop, ec] = std::from_chars(begin, end, value);
        if (ec != std::errc() || stop == begin)
            return false;
        i_ += static_cast<size_t>(stop - begin);
        return true;
    }

    bool Skip() {
        SkipBlanks();
        if (i_ >= s_.size())
            return false;
        switch (s_[i_]) {
        case '{':
            return Object([this](const std::string&) { return Skip(); });
        case '[':
            return Array([this] { return Skip(); });
        case '"': {
            std::string ignored;
            return String(ignored);
        }
        case 't':
            return Word("true");
        case 'f':
            return Word("false");
        case 'n':
            return Word("null");
        default: {
            double ignored = 0;
            return Number(ignored);
        }
        }
    }

private:
    void SkipBlanks() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
            ++i_;
    }
    bool Take(char c) {
        SkipBlanks();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool Word(std::string_view word) {
        if (s_.substr(i_, word.size()) != word)
            return false;
        i_ += word.size();
        return true;
    }

    std::string_view s_;
    size_t i_ = 0;
    int depth_ = 0;
};

bool InTradingPeriods(int minute) {
    return (minute >= MinuteOfDay(9, 30) && minute <= MinuteOfDay(11, 30)) ||
           (minute >= MinuteOfDay(13, 0) && minute <= MinuteOfDay(15, 0));
}

// One blank-separated field of a row; false when the row has no more.
bool NextField(std::string_view& row, std::string_view& field) {
    const size_t begin = row.find_first_not_of(' ');
    if (begin == std::string_view::npos)
        return false;
    const size_t end = row.find(' ', begin);
    field = row.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
    row = end == std::string_view::npos ? std::string_view() : row.substr(end);
    return true;
}

bool WholeNumber(std::string_view field, double& value) {
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    return ec == std::errc() && end == field.data() + field.size() && std::isfinite(value);
}

bool ReadRow(std::string_view row, MinutePoint& point) {
    std::string_view time, price, volume, amount, extra;
    if (!NextField(row, time) || !NextField(row, price) || !NextField(row, volume) ||
        !NextField(row, amount) || NextField(row, extra))
        return false;
    if (time.size() != 4)
        return false;
    for (const char c : time)
        if (c < '0' || c > '9')
            return false;
    const int hour = (time[0] - '0') * 10 + (time[1] - '0');
    const int minute = (time[2] - '0') * 10 + (time[3] - '0');
    if (hour > 23 || minute > 59)
        return false;
    point.minute = MinuteOfDay(hour, minute);
    return InTradingPeriods(point.minute) && WholeNumber(price, point.price) && point.price > 0 &&
           WholeNumber(volume, point.cumulativeVolume) && point.cumulativeVolume >= 0 &&
           WholeNumber(amount, point.cumulativeAmount) && point.cumulativeAmount >= 0;
}

} // namespace

wxString MinuteQueryPath(const wxString& code) {
    if (!IsStockCode(code.wc_str(), code.length()))
        return wxString();
    return "/appstock/app/minute/query?code=" + code;
}

MinuteAnswer ParseMinuteAnswer(std::string_view bytes, std::string_view code) {
    MinuteAnswer answer;
    std::vector<std::string> rows;
    bool codeZero = false;
    JsonReader json(bytes);

    // data.<code>.data: {"data": [rows], "date": "YYYYMMDD"}
    const auto readDay = [&](const std::string& key) {
        if (key == "data")
            return json.Array([&] {
                std::string row;
                if (!json.String(row))
                    return json.Skip();
                rows.push_back(std::move(row));
                return true;
            });
        if (key == "date")
            return json.String(answer.date);
        return json.Skip();
    };
    const auto readStock = [&](const std::string& key) {
        return key == "data" ? json.Object(readDay) : json.Skip();
    };
    const auto readStocks = [&](const std::string& key) {
        return key == code ? json.Object(readStock) : json.Skip();
    };
    const bool read = json.Object([&](const std::string& key) {
        if (key == "code") {
            double value = -1;
            if (!json.Number(value))
                return false;
            codeZero = value == 0;
            return true;
        }
        if (key == "data")
            return json.Object(readStocks);
        return json.Skip();
    });
    if (!read || !json.AtEnd() || !codeZero)
        return MinuteAnswer();

    for (const std::string& row : rows) {
        MinutePoint point;
        if (!ReadRow(row, point))
            continue;
        if (!answer.points.empty() && point.minute <= answer.points.back().minute)
            continue;
        answer.points.push_back(point);
    }
    answer.status = answer.points.empty() ? MinuteStatus::NoData : MinuteStatus::Ok;
    return answer;
}
