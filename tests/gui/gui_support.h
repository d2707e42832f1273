#pragma once

#include <wx/app.h>
#include <wx/utils.h>

#include <chrono>
#include <functional>
#include <thread>

// Lets the main loop run until the condition holds or the limit passes; returns the condition.
inline bool WaitFor(const std::function<bool()>& condition, int limitMs = 10000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Runs the main loop for a while (to let X settle).
inline void Pump(int ms = 100) {
    WaitFor([] { return false; }, ms);
}
