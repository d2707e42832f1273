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
        for (const char* name :
             {"TICKORA_SINA_HOST", "TICKORA_NETEASE_HOST", "TICKORA_SUGGEST_HOST", "TICKORA_MAKER_HOST"})
            setenv(name, host.c_str(), 1);
    }
    ~MarketSim() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        for (const char* name :
             {"TICKORA_SINA_HOST", "TICKORA_NETEASE_HOST", "TICKORA_SUGGEST_HOST", "TICKORA_MAKER_HOST"})
            setenv(name, "127.0.0.1:1", 1);
    }
    bool Ok() const { return !port_.empty(); }
    // Switches the quote services' fault mode ("none" clears it).
    void SetFault(const std::string& mode) {
        wxString body;
        HttpGet("127.0.0.1:" + port_, "/_control/fault?mode=" + mode, body);
    }
    // How many quote requests the simulator has seen.
    int QuoteRequests() const {
        std::ifstream in(log_);
        std::string line;
        int n = 0;
        while (std::getline(in, line))
            if (line.rfind("GET /rn=", 0) == 0 || line.rfind("GET /?", 0) == 0)
                ++n;
        return n;
    }

private:
    std::string log_;
    std::string port_;
    pid_t pid_ = -1;
};
