#include "settings.h"

#include "base/quote_format.h"
#include "base/singleton.h"
#include "store/secret_box.h"
#include "store/settings_paths.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

wxString BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace

Settings& Settings::Instance() {
    return Singleton<Settings>::Instance([] { return std::make_unique<Settings>(SettingsFilePath()); });
}

void Settings::Destroy() {
    Singleton<Settings>::Destroy();
}

void Settings::Install(std::unique_ptr<Settings> settings) {
    Singleton<Settings>::Install(std::move(settings));
}

int Settings::ReadInt(const char* section, const char* key, int def) const {
    auto text = ini_.Read(section, key);
    if (!text)
        return def;
    return ParseLeadingInt(*text);
}

bool Settings::ReadBool(const char* section, const char* key, bool def) const {
    const wxString text = ini_.Read(section, key).value_or(BoolText(def));
    return text == "True" || text == "true";
}

wxString Settings::ReadText(const char* section, const char* key, const char* def) const {
    return ini_.Read(section, key).value_or(wxString::FromUTF8(def));
}

Settings::Settings(const std::string& iniPath) : ini_(iniPath) {
    watchList_ = ReadText("Stock", "Code", "");
#define TICKORA_LOAD_INT(section, key, def) m_##key = ReadInt(#section, #key, def);
#define TICKORA_LOAD_BOOL(section, key, def) m_##key = ReadBool(#section, #key, def);
#define TICKORA_LOAD_TEXT(section, key, def) m_##key = ReadText(#section, #key, def);
    TICKORA_INT_KEYS(TICKORA_LOAD_INT)
    TICKORA_BOOL_KEYS(TICKORA_LOAD_BOOL)
    TICKORA_TEXT_KEYS(TICKORA_LOAD_TEXT)
    TICKORA_MAIN_LAYOUT_KEYS(TICKORA_LOAD_INT)
    TICKORA_DETAIL_LAYOUT_KEYS(TICKORA_LOAD_INT)
#undef TICKORA_LOAD_INT
#undef TICKORA_LOAD_BOOL
#undef TICKORA_LOAD_TEXT
    alerts_ = ParseAlertRecords(ReadText("Stock", "Notification", ""));
    costs_ = ParseCosts(ReadText("Stock", "Cost", ""));
    shares_ = ParseShares(ReadText("Stock", "Shares", ""));
    buyDates_ = ParseBuyDates(ReadText("Stock", "BoughtOn", ""));
    storedShares_ = EncodeShares(shares_);
    storedBuyDates_ = EncodeBuyDates(buyDates_);
    // A value that does not open is a password stored in clear by hand.
#define TICKORA_LOAD_SECRET(section, key, def)                                                               \
    {                                                                                                        \
        const wxString stored = ReadText(#section, #key, def);                                               \
        m_##key = UnprotectSecret(stored).value_or(stored);                                                  \
    }
    TICKORA_SECRET_KEYS(TICKORA_LOAD_SECRET)
#undef TICKORA_LOAD_SECRET
}

void Settings::WriteLocked(const char* section, const char* key, const wxString& value) {
    if (writing_)
        ini_.Write(section, key, value); // a failed write keeps the value for this run
}

void Settings::StopWriting() {
    std::lock_guard<std::mutex> lock(mutex_);
    writing_ = false;
}

#define TICKORA_DEFINE_INT(section, key, def)                                                                \
    int Settings::Get##key() const {                                                                         \
        std::lock_guard<std::mutex> lock(mutex_);                                                            \
        return m_##key;                                                                                      \
    }                                                                                                        \
    void Settings::Set##key(int value) {                                                                     \
        std::lock_guard<std::mutex> lock(mutex_);                                                            \
        m_##key = value;                                                                                     \
        WriteLocked(#section, #key, FormatInt(value));                                                       \
    }
#define TICKORA_DEFINE_BOOL(section, key, def)                                                               \
    bool Settings::Get##key() const {                                                                        \
        std::lock_guard<std::mutex> lock(mutex_);                                                            \
        return m_##key;                                                                                      \
    }                                                                                                        \
    void Settings::Set##key(bool value) {                                                                    \
        std::lock_guard<std::mutex> lock(mutex_);                                                            \
        m_##key = value;                                                                                     \
        WriteLocked(#section, #key, BoolText(value));                                                        \
    }
#define TICKORA_DEFINE_TEXT(section, key, def)                                                               \
    wxString Settings::Get##key() const {                                                                    \
        std::lock_guard<std::mutex> lock(mutex_);                                                            \
        return m_##key;                                                                                      \
    }                                                                                                        \
    void Settings::Set##key(const wxString& value) {                                                         \
        std::lock_guard<std::mutex> lock(mutex_);                                                            \
        m_##key = value;                                                                                     \
        WriteLocked(#section, #key, value);                                                                  \
    }
#define TICKORA_DEFINE_GEOMETRY(section, key, def)                                                           \
    int Settings::Get##key() const {                                                                         \
        std::lock_guard<std::mutex> lock(mutex_);                                                            \
        return m_##key;                                                                                      \
    }
TICKORA_INT_KEYS(TICKORA_DEFINE_INT)
TICKORA_BOOL_KEYS(TICKORA_DEFINE_BOOL)
TICKORA_TEXT_KEYS(TICKORA_DEFINE_TEXT)
TICKORA_MAIN_LAYOUT_KEYS(TICKORA_DEFINE_GEOMETRY)
TICKORA_DETAIL_LAYOUT_KEYS(TICKORA_DEFINE_GEOMETRY)
#undef TICKORA_DEFINE_INT
#undef TICKORA_DEFINE_BOOL
#undef TICKORA_DEFINE_TEXT
#undef TICKORA_DEFINE_GEOMETRY

wxString Settings::GetProxyPassword() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return m_ProxyPassword;
}

void Settings::SetProxyPassword(const wxString& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    m_ProxyPassword = value;
    if (value.empty()) {
        WriteLocked("Network", "ProxyPassword", "");
        return;
    }
    // Never store the password in clear. When it cannot be protected, the stored value is
    // cleared: keeping the previous one would send an old password at the next start.
    const auto boxed = ProtectSecret(value);
    WriteLocked("Network", "ProxyPassword", boxed.value_or(wxString()));
}

wxString Settings::GetLatestVersion() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return m_LatestVersion;
}

void Settings::SetLatestVersion(const wxString& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    m_LatestVersion = value;
}

wxDateTime Settings::TimeOnDay(const wxDateTime& day, const wxString& hhmmss) {
    const wxString text = day.Format("%Y-%m-%d ") + hhmmss;
    wxDateTime when;
    wxString::const_iterator end;
    if (!when.ParseFormat(text, "%Y-%m-%d %H:%M:%S", &end) || end != text.end())
        return wxDateTime();
    return when;
}

wxDateTime Settings::MFromToday() const {
    return TimeOnDay(wxDateTime::Today(), GetMFrom());
}
wxDateTime Settings::MToToday() const {
    return TimeOnDay(wxDateTime::Today(), GetMTo());
}
wxDateTime Settings::LFromToday() const {
    return TimeOnDay(wxDateTime::Today(), GetLFrom());
}
wxDateTime Settings::LToToday() const {
    return TimeOnDay(wxDateTime::Today(), GetLTo());
}

bool Settings::IsLayoutKeyStored(const char* key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ini_.Read("UI", key).has_value();
}

void Settings::SetLayoutDefault(const char* key, int value) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (ini_.Read("UI", key).has_value())
        return;
#define TICKORA_SET_DEFAULT(section, name, def)                                                              \
    if (std::strcmp(key, #name) == 0)                                                                        \
        m_##name = value;
    TICKORA_MAIN_LAYOUT_KEYS(TICKORA_SET_DEFAULT)
    TICKORA_DETAIL_LAYOUT_KEYS(TICKORA_SET_DEFAULT)
#undef TICKORA_SET_DEFAULT
}

void Settings::SaveMainWindowLayout(const MainWindowLayout& layout) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto save = [this](const char* key, int loaded, int now) {
        if (now != loaded)
            WriteLocked("UI", key, FormatInt(now));
    };
    save("Height", m_Height, layout.height);
    save("Width", m_Width, layout.width);
    save("FormX", m_FormX, layout.x);
    save("FormY", m_FormY, layout.y);
    save("CodeWidth", m_CodeWidth, layout.codeWidth);
    save("NameWidth", m_NameWidth, layout.nameWidth);
    save("PriceWidth", m_PriceWidth, layout.priceWidth);
    save("PercWidth", m_PercWidth, layout.percWidth);
}

void Settings::SaveDetailWindowLayout(const DetailWindowLayout& layout) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto save = [this](const char* key, int loaded, int now) {
        if (now != loaded)
            WriteLocked("UI", key, FormatInt(now));
    };
    save("DetailFormHeight", m_DetailFormHeight, layout.height);
    save("DetailFormWidth", m_DetailFormWidth, layout.width);
    save("DetailFormX", m_DetailFormX, layout.x);
    save("DetailFormY", m_DetailFormY, layout.y);
}

// ---- watch list ----

void Settings::StoreWatchListLocked(const wxString& text) {
    if (text != watchList_) {
        watchList_ = text;
        ++watchListVersion_;
    }
    WriteLocked("Stock", "Code", watchList_);
}

wxString Settings::GetWatchList() {
    return GetWatchListSnapshot().text;
}

WatchListSnapshot Settings::GetWatchListSnapshot() {
    std::lock_guard<std::mutex> lock(mutex_);
    StoreWatchListLocked(NormaliseWatchList(watchList_));
    return {watchList_, watchListVersion_};
}

void Settings::SetWatchList(const wxString& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (text != watchList_)
        StoreWatchListLocked(text);
}

bool Settings::SetWatchListIfUnchanged(const wxString& text, std::uint64_t version) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!writing_ || version != watchListVersion_)
        return false;
    if (text != watchList_)
        StoreWatchListLocked(text);
    return true;
}

bool Settings::AddStocks(const std::vector<StockCode>& codes) {
    std::lock_guard<std::mutex> lock(mutex_);
    StoreWatchListLocked(NormaliseWatchList(watchList_)); // as GetWatchList does
    wxString list = watchList_;
    std::vector<StockCode> valid;
    std::copy_if(codes.begin(), codes.end(), std::back_inserter(valid), IsStockCodeText);
    if (!AppendCodes(list, valid))
        return false;
    StoreWatchListLocked(list);
    return true;
}

bool Settings::RemoveStock(const StockCode& code) {
    std::lock_guard<std::mutex> lock(mutex_);
    StoreWatchListLocked(RemoveCode(watchList_, code));
    costs_.erase(code);
    WriteCostsLocked();
    DropAlertType(alerts_, code, 0);
    WriteAlertsLocked();
    shares_.erase(code);
    buyDates_.erase(code);
    WriteHoldingsLocked();
    return true;
}

void Settings::MoveStock(int index, int delta) {
    std::lock_guard<std::mutex> lock(mutex_);
    StoreWatchListLocked(MoveCode(watchList_, index, delta));
}

Settings::StockMove Settings::MoveStockCode(const StockCode& code, int delta) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::vector<wxString> pieces = SplitPieces(watchList_, ',');
    const auto at = std::find(pieces.begin(), pieces.end(), code);
    if (code.empty() || at == pieces.end())
        return {};
    StockMove move;
    move.from = static_cast<int>(at - pieces.begin());
    StoreWatchListLocked(MoveCode(watchList_, move.from, delta));
    const std::vector<wxString> moved = SplitPieces(watchList_, ',');
    move.to = static_cast<int>(std::find(moved.begin(), moved.end(), code) - moved.begin());
    return move;
}

Settings::StockMove Settings::MoveStockBefore(const StockCode& code, const StockCode& before) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::vector<wxString> pieces = SplitPieces(watchList_, ',');
    const auto at = std::find(pieces.begin(), pieces.end(), code);
    if (code.empty() || code == before || at == pieces.end() ||
        std::find(pieces.begin(), pieces.end(), before) == pieces.end())
        return {};
    StockMove move;
    move.from = static_cast<int>(at - pieces.begin());
    StoreWatchListLocked(MoveCodeBefore(watchList_, code, before));
    const std::vector<wxString> moved = SplitPieces(watchList_, ',');
    move.to = static_cast<int>(std::find(moved.begin(), moved.end(), code) - moved.begin());
    return move;
}

wxString Settings::GetNeteaseList() {
    std::lock_guard<std::mutex> lock(mutex_);
    return ToNeteaseList(watchList_);
}

size_t Settings::ImportStocks(const std::vector<StockCode>& codes, const CostMap& costs,
                              const ShareMap& shares) {
    std::lock_guard<std::mutex> lock(mutex_);
    wxString list = NormaliseWatchList(watchList_);
    const size_t before = SplitPieces(list, ',').size();
    std::vector<StockCode> valid;
    std::copy_if(codes.begin(), codes.end(), std::back_inserter(valid), IsStockCodeText);
    AppendCodes(list, valid);
    if (list != watchList_)
        StoreWatchListLocked(list);
    bool costsChanged = false;
    for (const auto& [code, cost] : costs) {
        if (!IsStockCodeText(code) || !IsCostText(cost))
            continue;
        wxString& held = costs_[code];
        costsChanged = costsChanged || held != cost;
        held = cost;
    }
    if (costsChanged)
        WriteCostsLocked();
    for (const auto& [code, count] : shares)
        if (IsStockCodeText(code) && count > 0)
            shares_[code] = count;
    WriteHoldingsLocked(); // writes only what changed
    return SplitPieces(list, ',').size() - before;
}

CostMap Settings::GetCosts() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return costs_;
}

ShareMap Settings::GetAllShares() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return shares_;
}

wxString Settings::GetWatchListFolder() const {
    return ReadText("Preference", "WatchListFolder", ""); // the file's copy in memory
}

void Settings::SetWatchListFolder(const wxString& folder) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (ReadText("Preference", "WatchListFolder", "") != folder)
        WriteLocked("Preference", "WatchListFolder", folder);
}

// ---- costs ----

void Settings::WriteCostsLocked() {
    WriteLocked("Stock", "Cost", EncodeCosts(costs_));
}

wxString Settings::GetCost(const StockCode& code) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = costs_.find(code);
    return it == costs_.end() ? wxString() : it->second;
}

bool Settings::SetCost(const StockCode& code, const wxString& cost) {
    if (!IsStockCodeText(code) || (!cost.empty() && !IsCostText(cost)))
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    if (cost.empty())
        costs_.erase(code);
    else
        costs_[code] = cost;
    WriteCostsLocked();
    return true;
}

// ---- holdings ----

void Settings::WriteHoldingsLocked() {
    const wxString shares = EncodeShares(shares_);
    if (shares != storedShares_) {
        storedShares_ = shares;
        WriteLocked("Stock", "Shares", shares);
    }
    const wxString dates = EncodeBuyDates(buyDates_);
    if (dates != storedBuyDates_) {
        storedBuyDates_ = dates;
        WriteLocked("Stock", "BoughtOn", dates);
    }
}

long long Settings::GetShares(const StockCode& code) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = shares_.find(code);
    return it == shares_.end() ? 0 : it->second;
}

wxString Settings::GetBoughtOn(const StockCode& code) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = buyDates_.find(code);
    return it == buyDates_.end() ? wxString() : it->second;
}

bool Settings::SetHolding(const StockCode& code, long long shares, const wxString& boughtOn) {
    if (!IsStockCodeText(code) || shares < 0 || (!boughtOn.empty() && !IsBuyDateText(boughtOn)))
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    if (shares > 0)
        shares_[code] = shares;
    else
        shares_.erase(code);
    if (!boughtOn.empty())
        buyDates_[code] = boughtOn;
    else
        buyDates_.erase(code);
    WriteHoldingsLocked();
    return true;
}

// ---- alerts ----

void Settings::WriteAlertsLocked() {
    WriteLocked("Stock", "Notification", EncodeAlertRecords(alerts_));
}

std::vector<AlertRecord> Settings::GetAlertRecords() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return alerts_;
}

AlertRecord Settings::GetAlertRecord(const StockCode& code) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const AlertRecord& r : alerts_)
        if (r.code == code)
            return r;
    return {};
}

void Settings::SetAlertRecord(const AlertRecord& record) {
    std::lock_guard<std::mutex> lock(mutex_);
    StoreAlertRecord(alerts_, record);
    WriteAlertsLocked();
}

void Settings::RemoveAlertType(const StockCode& code, int type) {
    std::lock_guard<std::mutex> lock(mutex_);
    DropAlertType(alerts_, code, type);
    WriteAlertsLocked();
}

void Settings::AddAlertCondition(const StockCode& code, const AlertCondition& condition) {
    std::lock_guard<std::mutex> lock(mutex_);
    AppendAlertCondition(alerts_, code, condition);
    WriteAlertsLocked();
}
