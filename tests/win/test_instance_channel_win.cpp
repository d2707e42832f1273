// The running copy's hidden window takes requests only from a second start of the same user: a
// request must name its sender window.
#include "platform/instance_channel.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

struct InstanceListenerTestAccess {
    // Whether the listener's window was made (the program runs on without it).
    static bool IsListening(const InstanceListener& listener) { return listener.impl_ != nullptr; }
};

namespace {

constexpr ULONG_PTR kCopyDataTag = 0x54434b31; // the tag of the program's requests

// This process's listening window.
HWND ListenerWindow() {
    for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, L"TickoraInstanceChannel", nullptr); window;
         window = FindWindowExW(HWND_MESSAGE, window, L"TickoraInstanceChannel", nullptr)) {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        if (processId == GetCurrentProcessId())
            return window;
    }
    return nullptr;
}

// A hidden window of the class a second start names as its sender.
HWND MakeWindow(const wchar_t* className) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
    return CreateWindowExW(0, className, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, windowClass.hInstance,
                           nullptr);
}

LRESULT SendRequest(HWND listener, HWND sender, const std::string& line) {
    COPYDATASTRUCT data{};
    data.dwData = kCopyDataTag;
    data.cbData = static_cast<DWORD>(line.size());
    data.lpData = const_cast<char*>(line.data());
    return SendMessageW(listener, WM_COPYDATA, reinterpret_cast<WPARAM>(sender),
                        reinterpret_cast<LPARAM>(&data));
}

TEST(InstanceChannelWin, SecondStartOfThisUserIsHeard) {
    std::vector<InstanceCommand> taken;
    InstanceListener listener([&](const InstanceMessage& m) { taken.push_back(m.command); });
    ASSERT_TRUE(InstanceListenerTestAccess::IsListening(listener));
    EXPECT_EQ(SendToRunningInstance({InstanceCommand::Refresh, ""}), SendResult::Delivered);
    EXPECT_EQ(taken, std::vector<InstanceCommand>{InstanceCommand::Refresh});
}

TEST(InstanceChannelWin, RequestWithoutItsSenderWindowIsRefused) {
    std::vector<InstanceCommand> taken;
    InstanceListener listener([&](const InstanceMessage& m) { taken.push_back(m.command); });
    ASSERT_TRUE(InstanceListenerTestAccess::IsListening(listener));
    const HWND listenerWindow = ListenerWindow();
    ASSERT_NE(listenerWindow, nullptr);
    const HWND sender = MakeWindow(L"TickoraInstanceSender");
    const HWND gone = MakeWindow(L"TickoraInstanceSender");
    const HWND other = MakeWindow(L"TickoraTestWindow");
    ASSERT_TRUE(sender && gone && other);
    DestroyWindow(gone);

    const struct {
        const char* name;
        HWND sender;
        LRESULT answer;
    } cases[] = {
        {"a sender window of this user", sender, TRUE},       {"no sender window", nullptr, FALSE},
        {"a sender window that is gone", gone, FALSE},        {"a window that is no sender's", other, FALSE},
        {"the listener's own window", listenerWindow, FALSE},
    };
    for (const auto& c : cases) {
        taken.clear();
        EXPECT_EQ(SendRequest(listenerWindow, c.sender, "quit\n"), c.answer) << c.name;
        EXPECT_EQ(taken.size(), c.answer ? 1u : 0u) << c.name;
    }
    DestroyWindow(sender);
    DestroyWindow(other);
}

} // namespace
