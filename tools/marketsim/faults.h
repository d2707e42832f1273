#pragma once

#include "answers.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marketsim {

enum class FaultMode {
    None,
    Html,         // an HTML page instead of data
    NotFound,     // 404 with a text body
    Unauthorized, // 401
    ProxyAuth,    // 407 with Proxy-Authenticate
    Hang,         // no answer until the client gives up
    Hold,         // no answer until the mode is switched; then the answer the new mode gives
    Trickle,      // the body a few bytes per second
    Cut,          // the body ends mid-statement
    Reset,        // the connection is reset without an answer
    Reorder,      // codes answered in another order
    Omit,         // one requested code left out
    BadBytes,     // invalid GBK bytes inside a name
    Huge,         // about 10 MB of valid statements
};

// The mode, and whether it also hits the suggestion and version services ("all-" prefix), or
// only one quote service ("sina:", "netease:" or "tencent:" prefix), or only the minute line
// ("minute:" prefix; no other setting reaches it).
struct FaultSetting {
    FaultMode mode = FaultMode::None;
    bool allServices = false;
    std::string source; // empty: every quote service
};

std::optional<FaultSetting> ParseFault(std::string_view name);
std::string FaultName(const FaultSetting& fault);

// Modes that change the statements themselves; they only make sense for the quote services.
bool IsStatementFault(FaultMode mode);

// Reorder, Omit and BadBytes applied to a quote answer's statements.
void ApplyStatementFault(FaultMode mode, std::vector<Statement>& statements);
// The statements repeated until the body holds at least minBytes.
std::string RepeatStatements(const std::vector<Statement>& statements, size_t minBytes);
// The answer cut inside its last statement.
std::string CutStatements(const std::vector<Statement>& statements);

// The fault modes in force, switchable at run time from any thread. A setting without a source
// replaces every mode (so "none" clears them all); one with a source changes only that quote
// service's mode.
class FaultState {
public:
    explicit FaultState(FaultSetting initial) { Set(std::move(initial)); }
    // The mode for a quote service ("sina", "netease", "tencent"), or for the others ("").
    FaultSetting Get(const std::string& source) const;
    void Set(FaultSetting fault);

private:
    mutable std::mutex mutex_;
    FaultSetting current_;
    std::map<std::string, FaultSetting> perSource_;
};

} // namespace marketsim
