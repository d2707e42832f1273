#pragma once

#include "market/http_get.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The local market simulator in a child process; the service hosts point at it while it lives.
class MarketSim {
    static constexpr const char* kHosts[] = {"TICKORA_SINA_HOST", "TICKORA_NETEASE_HOST",
                                             "TICKORA_TENCENT_HOST", "TICKORA_SUGGEST_HOST",
                                             "TICKORA_MAKER_HOST"};

public:
    explicit MarketSim(const std::string& folder) : log_(folder + "/marketsim.log") {
        const std::string portFile = folder + "/marketsim.port";
        pid_ = fork();
        if (pid_ == 0) {
            execl(TICKORA_MARKETSIM_BIN, TICKORA_MARKETSIM_BIN, "--port", "0", "--port-file",
                  portFile.c_str(), "--log", log_.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 200 && port_.empty(); ++i) {
            std::ifstream in(portFile);
            std::getline(in, port_);
            if (port_.empty())
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        const std::string host = "127.0.0.1:" + port_;
        for (const char* name : kHosts)
            setenv(name, host.c_str(), 1);
    }
    ~MarketSim() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        for (const char* name : kHosts)
            setenv(name, "127.0.0.1:1", 1);
    }
    bool Ok() const { return !port_.empty(); }
    // Switches the quote services' fault mode ("none" clears it; "sina:html" hits one service).
    void SetFault(const std::string& mode) {
        wxString body;
        HttpGet("127.0.0.1:" + port_, "/_control/fault?mode=" + mode, HttpNetworkOptions(), body);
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
    std::string log_;
    std::string port_;
    pid_t pid_ = -1;
};
