#include "options.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace marketsim {

namespace {

bool ParseUnsigned(const std::string& text, unsigned long max, unsigned long& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    errno = 0;
    value = std::strtoul(text.c_str(), nullptr, 10);
    return errno == 0 && value <= max;
}

} // namespace

bool IsDateText(const std::string& text) {
    int year = 0, month = 0, day = 0;
    char end = 0;
    return text.size() == 10 && text[4] == '-' && text[7] == '-' &&
           std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) == 3 && year >= 1990 &&
           month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

const char* Usage() {
    return "usage: tickora-marketsim [--port N] [--port-file PATH] [--log PATH]\n"
           "                         [--version-answer TEXT] [--fault MODE] [--seed N]\n"
           "  --port N              port on 127.0.0.1 (0: any free port, the default)\n"
           "  --port-file PATH      write the port there once listening\n"
           "  --log PATH            request log: each request line with its headers\n"
           "  --version-answer TEXT answer of the version service (default 1.0.1.4;1.0.1.4)\n"
           "  --fault MODE          none html 404 401 407 hang trickle cut reset reorder omit\n"
           "                        badbytes huge hold; \"all-\" in front hits every service,\n"
           "                        \"sina:\", \"netease:\" or \"tencent:\" only that quote service,\n"
           "                        \"minute:\" only the minute line (no other mode reaches it);\n"
           "                        hold answers once the mode is switched, as the new mode says\n"
           "  --seed N              seed of the price walks\n"
           "  --extra-shares N      N more made-up shares, sh603000 upwards (at most 1000)\n"
           "  --date YYYY-MM-DD     every quote carries this trading date and prices stand still,\n"
           "                        as a closed market answers (a past date: a closed day)\n"
           "At run time: GET /_control/fault?mode=NAME, GET /_control/version?text=TEXT,\n"
           "             GET /_control/date?value=YYYY-MM-DD (empty: today's date, moving prices),\n"
           "             GET /_control/minutetime?value=HHMM (the minute line's last minute; empty: now)\n";
}

std::string ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        std::string name = arg;
        std::string value;
        bool hasValue = false;
        if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            hasValue = true;
        }
        if (name != "--port" && name != "--port-file" && name != "--log" && name != "--version-answer" &&
            name != "--fault" && name != "--seed" && name != "--extra-shares" && name != "--date") {
            return "unknown argument: " + arg;
        }
        if (!hasValue) {
            if (i + 1 >= argc) {
                return name + " needs a value";
            }
            value = argv[++i];
        }
        unsigned long number = 0;
        if (name == "--port") {
            if (!ParseUnsigned(value, 65535, number)) {
                return "bad port: " + value;
            }
            options.port = static_cast<int>(number);
        } else if (name == "--port-file") {
            options.portFile = value;
        } else if (name == "--log") {
            options.logPath = value;
        } else if (name == "--version-answer") {
            options.versionAnswer = value;
        } else if (name == "--fault") {
            std::optional<FaultSetting> fault = ParseFault(value);
            if (!fault) {
                return "unknown fault mode: " + value;
            }
            options.fault = *fault;
        } else if (name == "--seed") {
            if (!ParseUnsigned(value, 0xFFFFFFFFUL, number)) {
                return "bad seed: " + value;
            }
            options.seed = static_cast<unsigned>(number);
            options.seedGiven = true;
        } else if (name == "--extra-shares") {
            if (!ParseUnsigned(value, 1000, number)) {
                return "bad number of extra shares: " + value;
            }
            options.extraShares = number;
        } else if (name == "--date") {
            if (!IsDateText(value)) {
                return "bad date (YYYY-MM-DD): " + value;
            }
            options.tradeDate = value;
        }
    }
    return "";
}

} // namespace marketsim
