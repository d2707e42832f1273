// tickora-marketsim: answers the Sina, NetEase and Tencent quote services, the stock suggestion service
// and the version service on one local port, with switchable faults. Runs until SIGTERM/SIGINT.
#include "market_table.h"
#include "options.h"
#include "request_log.h"
#include "routes.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <httplib.h>
#include <pthread.h>
#include <random>
#include <thread>
#include <unistd.h>

namespace {

// Written under another name and renamed, so that a waiting script never reads half a number.
bool WritePortFile(const std::string& path, int port) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << port << "\n";
        if (!out.flush()) {
            return false;
        }
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace marketsim;

    Options options;
    if (std::string error = ParseOptions(argc, argv, options); !error.empty()) {
        std::fprintf(stderr, "tickora-marketsim: %s\n%s", error.c_str(), Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(Usage(), stdout);
        return 0;
    }

    // Clients that go away must not kill the server; stop signals are taken by one thread.
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    RequestLog log;
    if (!log.Open(options.logPath)) {
        std::fprintf(stderr, "tickora-marketsim: cannot write the log %s\n", options.logPath.c_str());
        return 1;
    }
    MarketTable table(options.seedGiven ? options.seed : std::random_device{}(), options.extraShares);
    Simulator simulator(table, log, options.fault, options.versionAnswer, options.tradeDate);

    httplib::Server server;
    // Hanging answers each hold a thread; keep plenty so they never starve the others.
    server.new_task_queue = [] { return new httplib::ThreadPool(64); };
    server.set_keep_alive_timeout(1);
    simulator.Install(server);

    int port = options.port;
    if (port == 0) {
        port = server.bind_to_any_port("127.0.0.1");
    } else if (!server.bind_to_port("127.0.0.1", port)) {
        port = -1;
    }
    if (port <= 0) {
        std::fprintf(stderr, "tickora-marketsim: cannot listen on 127.0.0.1:%d\n", options.port);
        return 1;
    }
    if (!options.portFile.empty() && !WritePortFile(options.portFile, port)) {
        std::fprintf(stderr, "tickora-marketsim: cannot write %s\n", options.portFile.c_str());
        return 1;
    }
    std::fprintf(stderr, "tickora-marketsim: listening on 127.0.0.1:%d, fault %s\n", port,
                 FaultName(options.fault).c_str());

    std::atomic<bool> stopRequested{false};
    std::atomic<bool> finished{false};
    std::thread signalWaiter([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        if (finished) {
            return;
        }
        stopRequested = true;
        simulator.RequestStop();
        server.stop();
        // A connection the server cannot let go of must not keep the process alive.
        for (int i = 0; i < 50 && !finished; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!finished) {
            std::fprintf(stderr, "tickora-marketsim: connections still open, leaving anyway\n");
            _exit(3);
        }
    });

    server.listen_after_bind();
    finished = true;
    if (!stopRequested) {
        pthread_kill(signalWaiter.native_handle(), SIGTERM);
    }
    signalWaiter.join();
    return stopRequested ? 0 : 1;
}
