#include "faults.h"

#include <algorithm>
#include <iterator>

namespace marketsim {

namespace {

struct NamedMode {
    const char* name;
    FaultMode mode;
};

const NamedMode kModes[] = {
    {"none", FaultMode::None},        {"html", FaultMode::Html},     {"404", FaultMode::NotFound},
    {"401", FaultMode::Unauthorized}, {"407", FaultMode::ProxyAuth}, {"hang", FaultMode::Hang},
    {"trickle", FaultMode::Trickle},  {"cut", FaultMode::Cut},       {"reset", FaultMode::Reset},
    {"reorder", FaultMode::Reorder},  {"omit", FaultMode::Omit},     {"badbytes", FaultMode::BadBytes},
    {"huge", FaultMode::Huge},        {"hold", FaultMode::Hold},
};

constexpr std::string_view kAllPrefix = "all-";
const char* const kSources[] = {"sina", "netease", "tencent", "minute"};

} // namespace

std::optional<FaultSetting> ParseFault(std::string_view name) {
    FaultSetting fault;
    for (const char* source : kSources) {
        const std::string prefix = std::string(source) + ":";
        if (name.substr(0, prefix.size()) == prefix) {
            fault.source = source;
            name.remove_prefix(prefix.size());
            break;
        }
    }
    if (fault.source.empty() && name.substr(0, kAllPrefix.size()) == kAllPrefix) {
        fault.allServices = true;
        name.remove_prefix(kAllPrefix.size());
    }
    for (const NamedMode& m : kModes) {
        if (name == m.name) {
            fault.mode = m.mode;
            if (fault.mode == FaultMode::None) {
                fault.allServices = false;
            }
            return fault;
        }
    }
    return std::nullopt;
}

std::string FaultName(const FaultSetting& fault) {
    for (const NamedMode& m : kModes) {
        if (m.mode == fault.mode) {
            const std::string prefix = !fault.source.empty() ? fault.source + ":"
                                       : fault.allServices   ? std::string(kAllPrefix)
                                                             : std::string();
            return prefix + m.name;
        }
    }
    return "none";
}

bool IsStatementFault(FaultMode mode) {
    return mode == FaultMode::Reorder || mode == FaultMode::Omit || mode == FaultMode::BadBytes ||
           mode == FaultMode::Huge;
}

void ApplyStatementFault(FaultMode mode, std::vector<Statement>& statements) {
    switch (mode) {
    case FaultMode::Reorder:
        std::reverse(statements.begin(), statements.end());
        break;
    case FaultMode::Omit:
        if (!statements.empty()) {
            statements.pop_back();
        }
        break;
    case FaultMode::BadBytes: {
        // 0xFF is never a GBK byte; put two after the name's first character.
        auto named = std::find_if(statements.begin(), statements.end(),
                                  [](const Statement& s) { return s.nameLength >= 2; });
        if (named != statements.end()) {
            named->text.insert(named->nameOffset + 2, "\xFF\xFF");
            named->nameLength += 2;
        }
        break;
    }
    default:
        break;
    }
}

std::string RepeatStatements(const std::vector<Statement>& statements, size_t minBytes) {
    std::string one = JoinStatements(statements);
    if (one.empty()) {
        return one;
    }
    std::string out;
    out.reserve(minBytes + one.size());
    while (out.size() < minBytes) {
        out += one;
    }
    return out;
}

std::string CutStatements(const std::vector<Statement>& statements) {
    std::string body = JoinStatements(statements);
    if (statements.empty()) {
        return body;
    }
    return body.substr(0, body.size() - statements.back().text.size() / 2);
}

FaultSetting FaultState::Get(const std::string& source) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = perSource_.find(source); it != perSource_.end()) {
        return it->second;
    }
    return current_;
}

void FaultState::Set(FaultSetting fault) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (fault.source.empty()) {
        perSource_.clear();
        current_ = std::move(fault);
    } else {
        perSource_[fault.source] = std::move(fault);
    }
}

} // namespace marketsim
