#pragma once

#include "market/quote_answer.h"
#include "market/stock_quote.h"

#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// The latest quotes and the last error text. Each fetch publishes its whole list and error in
// one step; readers only ever get copies.
class QuoteStore {
public:
    static QuoteStore& Instance();
    // Empties and destroys the single object (at exit, once no refresh thread runs).
    static void Destroy();

    std::vector<StockQuote> GetQuotes() const;
    wxString GetLastError() const;
    void Clear();
    // Replaces the list and the error text in one step (what a fetch does with its answer).
    void Publish(std::vector<StockQuote> quotes, const wxString& error);

    // Fetch from the source DataSource names (1: NetEase, else Sina).
    void Refresh();
    // One request for the whole watch list; true when the request succeeded. On failure the
    // previous quotes stay and the last error holds the network's text.
    bool FetchSina();
    bool FetchNetease();
    // Looks up stocks by code digits or pinyin initials; sets the last error.
    std::vector<StockQuote> Search(const wxString& key);

private:
    void SetLastError(const wxString& error);
    bool Fetch(const wxString& host, const wxString& path, std::uint64_t listVersion,
               QuoteAnswer (*parse)(std::string_view));

    mutable std::mutex mutex_;
    std::vector<StockQuote> quotes_;
    wxString lastError_;
};
