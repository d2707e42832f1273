#pragma once

#include "faults.h"

#include <cstddef>
#include <string>

namespace marketsim {

struct Options {
    int port = 0; // 0: any free port
    std::string portFile;
    std::string logPath;
    std::string versionAnswer = "1.0.1.4;1.0.1.4";
    FaultSetting fault;
    unsigned seed = 0;
    bool seedGiven = false;
    size_t extraShares = 0;
    std::string tradeDate; // "YYYY-MM-DD", empty: today's, with moving prices
    bool help = false;
};

// Whether text is a date "YYYY-MM-DD" (the simulator's --date and its date control).
bool IsDateText(const std::string& text);

// Reads "--name value" and "--name=value" arguments. Returns "" or an error text.
std::string ParseOptions(int argc, char** argv, Options& options);
const char* Usage();

} // namespace marketsim
