#include "platform/instance_channel.h"

#include <windows.h>

#include <cstring>
#include <cwchar>
#include <vector>

namespace {

constexpr wchar_t kWindowClass[] = L"TickoraInstanceChannel";
// The class of the window a request names as its sender (WM_COPYDATA's wParam).
constexpr wchar_t kSenderClass[] = L"TickoraInstanceSender";
constexpr ULONG_PTR kCopyDataTag = 0x54434b31; // "TCK1": our requests among other WM_COPYDATA
constexpr UINT kWaitMs = 3000;

// The user a process runs as, as a SID in bytes; empty when it cannot be read.
std::vector<BYTE> UserOfProcess(HANDLE process) {
    std::vector<BYTE> sid;
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return sid;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    if (size && GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        PSID user = reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid;
        if (IsValidSid(user)) {
            const BYTE* bytes = static_cast<const BYTE*>(user);
            sid.assign(bytes, bytes + GetLengthSid(user));
        }
    }
    CloseHandle(token);
    return sid;
}

bool RunsAsThisUser(DWORD processId) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return false;
    const std::vector<BYTE> theirs = UserOfProcess(process);
    CloseHandle(process);
    const std::vector<BYTE> ours = UserOfProcess(GetCurrentProcess());
    return !ours.empty() && theirs == ours;
}

// Any program on the desktop may send WM_COPYDATA, and the system does not say which one did: a
// request must name its sender, a second start's sender window in a process of this user. (The
// name is the sender's word; such a window exists only while a second start of this user sends.)
bool FromThisUsersSender(WPARAM wParam) {
    const HWND sender = reinterpret_cast<HWND>(wParam);
    wchar_t className[64] = {};
    DWORD processId = 0;
    return sender && IsWindow(sender) && GetClassNameW(sender, className, 64) > 0 &&
           std::wcscmp(className, kSenderClass) == 0 && GetWindowThreadProcessId(sender, &processId) &&
           processId && RunsAsThisUser(processId);
}

// The hidden window a second start names as the sender of its request, for as long as it sends.
class SenderWindow {
public:
    SenderWindow() {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kSenderClass;
        RegisterClassExW(&windowClass); // fails harmlessly when already registered
        window_ = CreateWindowExW(0, kSenderClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  windowClass.hInstance, nullptr);
    }
    ~SenderWindow() {
        if (window_)
            DestroyWindow(window_);
    }
    SenderWindow(const SenderWindow&) = delete;
    SenderWindow& operator=(const SenderWindow&) = delete;
    HWND Handle() const { return window_; }

private:
    HWND window_ = nullptr;
};

} // namespace

std::string InstanceSocketPath() {
    return {};
}

std::string ActivationTokenOfThisStart() {
    return {};
}

SendResult SendToRunningInstance(const InstanceMessage& message) {
    const std::string line = FormatInstanceMessage(message);
    COPYDATASTRUCT data{};
    data.dwData = kCopyDataTag;
    data.cbData = static_cast<DWORD>(line.size());
    data.lpData = const_cast<char*>(line.data());
    const SenderWindow sender;
    if (!sender.Handle())
        return SendResult::NoInstance;
    // Message windows are per desktop, so only this session's copies are found; of those, only
    // one that runs as this user is asked.
    for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, kWindowClass, nullptr); window;
         window = FindWindowExW(HWND_MESSAGE, window, kWindowClass, nullptr)) {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        if (!processId || !RunsAsThisUser(processId))
            continue;
        // The running copy may then bring its window to the front: this start is the user's act.
        AllowSetForegroundWindow(processId);
        DWORD_PTR answer = 0;
        if (SendMessageTimeoutW(window, WM_COPYDATA, reinterpret_cast<WPARAM>(sender.Handle()),
                                reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG | SMTO_BLOCK, kWaitMs,
                                &answer) &&
            answer == TRUE)
            return SendResult::Delivered;
    }
    return SendResult::NoInstance;
}

struct InstanceListener::Impl {
    std::function<void(const InstanceMessage&)> onMessage;
    HWND window = nullptr;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_COPYDATA) {
            auto* self = reinterpret_cast<Impl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            if (!self || !data || data->dwData != kCopyDataTag || !data->lpData ||
                data->cbData > kInstanceMessageMax || !FromThisUsersSender(wParam))
                return FALSE;
            const auto parsed =
                ParseInstanceMessage(std::string_view(static_cast<const char*>(data->lpData), data->cbData));
            if (!parsed || parsed->activationToken.size() > 0)
                return FALSE; // Windows requests carry no token
            self->onMessage(*parsed);
            return TRUE;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }
};

InstanceListener::InstanceListener(std::function<void(const InstanceMessage&)> onMessage)
    : impl_(std::make_unique<Impl>()) {
    impl_->onMessage = std::move(onMessage);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Impl::WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass); // fails harmlessly when already registered
    impl_->window = CreateWindowExW(0, kWindowClass, L"Tickora", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    windowClass.hInstance, nullptr);
    if (!impl_->window) {
        impl_.reset();
        return;
    }
    SetWindowLongPtrW(impl_->window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(impl_.get()));
}

InstanceListener::~InstanceListener() {
    if (impl_)
        DestroyWindow(impl_->window);
}
