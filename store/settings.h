#pragma once

#include "store/ini_file.h"
#include "store/quote_source.h"
#include "store/settings_keys.h"
#include "store/stock_records.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// Geometry of the main window and the widths of its list columns 1 to 4, as saved on close.
struct MainWindowLayout {
    int height = 0, width = 0, x = 0, y = 0;
    int codeWidth = 0, nameWidth = 0, priceWidth = 0, percWidth = 0;
};

struct DetailWindowLayout {
    int height = 0, width = 0, x = 0, y = 0;
};

// The watch list together with a number that changes whenever the list changes, so that a
// fetch can tell whether the GUI changed the list while its request was out.
struct WatchListSnapshot {
    wxString text;
    std::uint64_t version = 0;
};

// Every persistent option, loaded once from the INI file; each setter writes its key at once.
// Safe to use from the GUI and refresh threads: values and lists sit behind one lock.
class Settings {
public:
    explicit Settings(const std::string& iniPath);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // The single object, built on first use from the settings file's usual location.
    static Settings& Instance();
    // Destroys the single object (at exit); the next Instance() builds a new one.
    static void Destroy();
    // Makes the given object the single one (tests use a private file).
    static void Install(std::unique_ptr<Settings> settings);

#define TICKORA_DECLARE_INT(section, key, def)                                                               \
    int Get##key() const;                                                                                    \
    void Set##key(int value);
#define TICKORA_DECLARE_BOOL(section, key, def)                                                              \
    bool Get##key() const;                                                                                   \
    void Set##key(bool value);
#define TICKORA_DECLARE_TEXT(section, key, def)                                                              \
    wxString Get##key() const;                                                                               \
    void Set##key(const wxString& value);
#define TICKORA_DECLARE_GEOMETRY(section, key, def) int Get##key() const;
    TICKORA_INT_KEYS(TICKORA_DECLARE_INT)
    TICKORA_BOOL_KEYS(TICKORA_DECLARE_BOOL)
    TICKORA_TEXT_KEYS(TICKORA_DECLARE_TEXT)
    TICKORA_MAIN_LAYOUT_KEYS(TICKORA_DECLARE_GEOMETRY)
    TICKORA_DETAIL_LAYOUT_KEYS(TICKORA_DECLARE_GEOMETRY)
#undef TICKORA_DECLARE_INT
#undef TICKORA_DECLARE_BOOL
#undef TICKORA_DECLARE_TEXT
#undef TICKORA_DECLARE_GEOMETRY

    // Held in memory in clear; stored protected for the current user.
    wxString GetProxyPassword() const;
    void SetProxyPassword(const wxString& value);

    QuoteSource GetQuoteSource() const {
        const int source = GetDataSource();
        return source == 1 ? QuoteSourceNetease : (source == 2 ? QuoteSourceTencent : QuoteSourceSina);
    }

    // Today's local date at the stored trading period time; invalid when the time does not parse.
    wxDateTime MFromToday() const;
    wxDateTime MToToday() const;
    wxDateTime LFromToday() const;
    wxDateTime LToToday() const;
    // The same for a given day (the refresh rule and tests use it).
    static wxDateTime TimeOnDay(const wxDateTime& day, const wxString& hhmmss);

    // Whether the settings file held this key of the "UI" section when it was loaded.
    bool IsLayoutKeyStored(const char* key) const;
    // For a main or detail window layout key the file did not hold: replaces its default with one
    // measured at run time (column widths that fit the list's font, a detail window height that
    // shows every row). A stored key keeps its value. The layout savers compare against this
    // default, so closing an untouched window still writes nothing.
    void SetLayoutDefault(const char* key, int value);

    // Write each geometry key only when it differs from the value loaded at start-up.
    void SaveMainWindowLayout(const MainWindowLayout& layout);
    void SaveDetailWindowLayout(const DetailWindowLayout& layout);

    // The project's version (1.0.1.4), set once in CMakeLists.txt.
    wxString GetVersion() const {
        return TICKORA_VERSION;
    }
    wxString GetLatestVersion() const;
    void SetLatestVersion(const wxString& value);

    // From now on the file is left alone: no key is written and the watch list no longer follows
    // the answers of a fetch. Called once the main window has closed, before a new start may own
    // the file; a refresh that ends later still publishes its quotes, but changes nothing stored.
    // Waits for a write in progress on another thread.
    void StopWriting();

    // Watch list ("Code"). All of these run under one lock.
    wxString GetWatchList();
    WatchListSnapshot GetWatchListSnapshot();
    void SetWatchList(const wxString& text);
    // SetWatchList, but only when the list is still the one of the snapshot's version (and the
    // file is still written).
    bool SetWatchListIfUnchanged(const wxString& text, std::uint64_t version);
    // Appends the codes not listed yet; a text that is not a stock code is never added.
    bool AddStocks(const std::vector<StockCode>& codes);
    // A watch-list import as one change under the lock: appends the codes not listed yet (never
    // removes one) and sets the costs (plain numbers) and share counts (above 0) given for stock
    // codes, leaving buy dates alone; writes "Code", "Cost" and "Shares" once each, and only when
    // they change. Gives the number of codes appended.
    size_t ImportStocks(const std::vector<StockCode>& codes, const CostMap& costs, const ShareMap& shares);
    // Every cost and share record (an import compares and an export writes them).
    CostMap GetCosts() const;
    ShareMap GetAllShares() const;
    // The folder the last watch-list import or export chose ("Preference", "WatchListFolder"; not an
    // option of the options dialog). Written only when it changes.
    wxString GetWatchListFolder() const;
    void SetWatchListFolder(const wxString& folder);
    bool RemoveStock(const StockCode& code);
    void MoveStock(int index, int delta);
    // Moves the stock with this code by delta (MoveStock's rules), wherever it stands in the list
    // now. Gives its index before and after the move; both -1 when the code is not in the list.
    struct StockMove {
        int from = -1, to = -1;
    };
    StockMove MoveStockCode(const StockCode& code, int delta);
    // Moves the stock with this code to just before the stock `before` (MoveCodeBefore). Gives its
    // index before and after; both -1 when either code is not in the list or both are the same.
    StockMove MoveStockBefore(const StockCode& code, const StockCode& before);
    wxString GetNeteaseList();

    // Costs ("Cost").
    wxString GetCost(const StockCode& code) const;
    // Stores the cost as typed; an empty text removes it. Refuses (false, nothing written) a cost
    // that is not a plain number or a code that is not a stock code.
    bool SetCost(const StockCode& code, const wxString& cost);

    // Holdings ("Shares", "BoughtOn"): the shares held (0 when none) and the buy date (YYYYMMDD,
    // empty when none). A file without these keys is left as it is until a holding is set.
    long long GetShares(const StockCode& code) const;
    wxString GetBoughtOn(const StockCode& code) const;
    // Stores both: 0 shares or an empty date removes its entry. Writes a key only when its value
    // changes. Refuses (false, nothing written) a code that is not a stock code, negative shares
    // or a date that is not eight digits.
    bool SetHolding(const StockCode& code, long long shares, const wxString& boughtOn);

    // Alert records ("Notification").
    std::vector<AlertRecord> GetAlertRecords() const;
    AlertRecord GetAlertRecord(const StockCode& code) const;
    void SetAlertRecord(const AlertRecord& record);
    void RemoveAlertType(const StockCode& code, int type);
    void AddAlertCondition(const StockCode& code, const AlertCondition& condition);

    // Run-time values shared by the windows; never written to the file. GUI thread only.
    bool mainDocked = false;
    bool detailDocked = false;
    wxDateTime lastRefreshTime;

private:
    int ReadInt(const char* section, const char* key, int def) const;
    bool ReadBool(const char* section, const char* key, bool def) const;
    wxString ReadText(const char* section, const char* key, const char* def) const;
    void WriteLocked(const char* section, const char* key, const wxString& value);
    void StoreWatchListLocked(const wxString& text);
    void WriteCostsLocked();
    void WriteAlertsLocked();
    // Writes "Shares" and "BoughtOn" when they no longer encode what the file held.
    void WriteHoldingsLocked();

    IniFile ini_;
    mutable std::mutex mutex_;
    bool writing_ = true; // cleared by StopWriting

#define TICKORA_MEMBER_INT(section, key, def) int m_##key = def;
#define TICKORA_MEMBER_BOOL(section, key, def) bool m_##key = def;
#define TICKORA_MEMBER_TEXT(section, key, def) wxString m_##key;
    TICKORA_INT_KEYS(TICKORA_MEMBER_INT)
    TICKORA_BOOL_KEYS(TICKORA_MEMBER_BOOL)
    TICKORA_TEXT_KEYS(TICKORA_MEMBER_TEXT)
    TICKORA_MAIN_LAYOUT_KEYS(TICKORA_MEMBER_INT)
    TICKORA_DETAIL_LAYOUT_KEYS(TICKORA_MEMBER_INT)
#undef TICKORA_MEMBER_INT
#undef TICKORA_MEMBER_BOOL
#undef TICKORA_MEMBER_TEXT

    wxString m_ProxyPassword;
    wxString m_LatestVersion;
    wxString watchList_;
    std::uint64_t watchListVersion_ = 0;
    CostMap costs_;
    ShareMap shares_;
    BuyDateMap buyDates_;
    wxString storedShares_, storedBuyDates_; // the encodings last read or written
    std::vector<AlertRecord> alerts_;
};

// One key of the table as a value: its default and its accessors. Code that treats many settings
// alike (the options dialog) takes each default from here, so that it lives in the table alone.
template <typename T, typename Param, typename Default> struct SettingsKey {
    Default def;
    T (Settings::*get)() const;
    void (Settings::*set)(Param);
};
using IntSettingsKey = SettingsKey<int, int, int>;
using BoolSettingsKey = SettingsKey<bool, bool, bool>;
using TextSettingsKey = SettingsKey<wxString, const wxString&, const char*>;

inline int DefaultOf(const IntSettingsKey& key) {
    return key.def;
}
inline bool DefaultOf(const BoolSettingsKey& key) {
    return key.def;
}
inline wxString DefaultOf(const TextSettingsKey& key) {
    return wxString::FromUTF8(key.def);
}

// SettingsKeys::Frequency and so on, for every key that has a setter.
namespace SettingsKeys {
#define TICKORA_KEY_INT(section, key, def)                                                                   \
    inline constexpr IntSettingsKey key{def, &Settings::Get##key, &Settings::Set##key};
#define TICKORA_KEY_BOOL(section, key, def)                                                                  \
    inline constexpr BoolSettingsKey key{def, &Settings::Get##key, &Settings::Set##key};
#define TICKORA_KEY_TEXT(section, key, def)                                                                  \
    inline constexpr TextSettingsKey key{def, &Settings::Get##key, &Settings::Set##key};
TICKORA_INT_KEYS(TICKORA_KEY_INT)
TICKORA_BOOL_KEYS(TICKORA_KEY_BOOL)
TICKORA_TEXT_KEYS(TICKORA_KEY_TEXT)
TICKORA_SECRET_KEYS(TICKORA_KEY_TEXT)
#undef TICKORA_KEY_INT
#undef TICKORA_KEY_BOOL
#undef TICKORA_KEY_TEXT
} // namespace SettingsKeys
