#pragma once

#include "market/http_get.h"
#include "unit/test_support.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#ifdef _WIN32
#include "win/wine_shell.h"
#else
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

// The local market simulator in a child process; the service hosts point at it while it lives.
// Under Wine the Linux build's simulator (its path in TICKORA_MARKETSIM) is started through a
// shell.
class MarketSim {
    static constexpr const char* kHosts[] = {"TICKORA_SINA_HOST",    "TICKORA_NETEASE_HOST",
                                             "TICKORA_TENCENT_HOST", "TICKORA_SUGGEST_HOST",
                                             "TICKORA_MAKER_HOST",   "TICKORA_MINUTE_HOST"};

public:
    explicit MarketSim(const std::string& folder) : folder_(folder), log_(folder + "/marketsim.log") {
        const std::string portFile = folder + "/marketsim.port";
        Start(portFile);
        for (int i = 0; i < 400 && port_.empty(); ++i) {
            std::ifstream in(portFile);
            std::getline(in, port_);
            while (!port_.empty() && (port_.back() == '\r' || port_.back() == '\n'))
                port_.pop_back();
            if (port_.empty())
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        for (const char* name : kHosts)
            setenv(name, Host().c_str(), 1);
    }
    ~MarketSim() {
        Stop();
        for (const char* name : kHosts)
            setenv(name, "127.0.0.1:1", 1);
    }
    bool Ok() const { return !port_.empty(); }
    std::string Host() const { return "127.0.0.1:" + port_; }
    // Switches the quote services' fault mode ("none" clears it; "sina:html" hits one service).
    // Straight to the simulator, whatever the machine's proxy configuration.
    void SetFault(const std::string& mode) {
        HttpNetworkOptions direct;
        direct.directCall = true;
        wxString body;
        HttpGet(Host(), "/_control/fault?mode=" + mode, direct, body);
    }
    // Dates every quote with this trading date ("YYYY-MM-DD") and stops the prices, as on a closed
    // day; "" goes back to today's date and moving prices.
    void SetDate(const std::string& date) {
        HttpNetworkOptions direct;
        direct.directCall = true;
        wxString body;
        HttpGet(Host(), "/_control/date?value=" + date, direct, body);
    }
    // Ends the minute line at "HHMM" whatever the clock says; "" follows the clock again.
    void SetMinuteTime(const std::string& hhmm) {
        HttpNetworkOptions direct;
        direct.directCall = true;
        wxString body;
        HttpGet(Host(), "/_control/minutetime?value=" + hhmm, direct, body);
    }
    // How many quote requests the simulator has seen.
    int QuoteRequests() const { return Requests("GET /rn=") + Requests("GET /?") + Requests("GET /q="); }
    // How many logged request lines start with prefix ("GET /q=": Tencent quote requests).
    int Requests(const std::string& prefix) const {
        std::ifstream in(log_);
        std::string line;
        int n = 0;
        while (std::getline(in, line))
            if (line.rfind(prefix, 0) == 0)
                ++n;
        return n;
    }

private:
#ifdef _WIN32
    void Start(const std::string&) {
        const char* program = std::getenv("TICKORA_MARKETSIM");
        const std::string dir = UnixPath(folder_);
        if (!program || !*program || dir.empty())
            return; // Ok() stays false: not under Wine, or nobody said where the simulator is
        RunShell("'" + std::string(program) + "' --port 0 --port-file '" + dir + "/marketsim.port' --log '" +
                 dir + "/marketsim.log' >/dev/null 2>&1 & echo $! > '" + dir + "/marketsim.pid'");
    }
    void Stop() {
        std::ifstream in(folder_ + "/marketsim.pid");
        std::string pid;
        std::getline(in, pid);
        if (!pid.empty())
            RunShell("kill " + pid);
    }
#else
    void Start(const std::string& portFile) {
        pid_ = fork();
        if (pid_ == 0) {
            execl(TICKORA_MARKETSIM_BIN, TICKORA_MARKETSIM_BIN, "--port", "0", "--port-file",
                  portFile.c_str(), "--log", log_.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    pid_t pid_ = -1;
#endif
    std::string folder_;
    std::string log_;
    std::string port_;
};
