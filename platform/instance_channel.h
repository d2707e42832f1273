#pragma once

#include "platform/instance_message.h"

#include <functional>
#include <memory>
#include <string>

// The way a second start reaches the copy of Tickora that runs for the same user.
// Linux: a UNIX-domain socket in the user's runtime folder, mode 0600, whose peer must have our
// uid. Windows: WM_COPYDATA to a hidden message window, taken only when it names its sender: the
// second start's own hidden window, in a process of the same user.

enum class SendResult {
    Delivered, // the running copy took the request
    NoInstance // nothing listens (no copy runs, or it is still starting or already ending)
};

// Sends one request and waits (a few seconds at most) for the running copy to take it. Needs no
// display, so it can run before the toolkit starts.
SendResult SendToRunningInstance(const InstanceMessage& message);

// The activation token the desktop gave this process (DESKTOP_STARTUP_ID or XDG_ACTIVATION_TOKEN
// on Linux), empty when there is none. Windows needs none: the sender allows the running copy to
// take the foreground instead.
std::string ActivationTokenOfThisStart();

// Listens for requests while it lives. Made by the copy that holds the single-instance lock, so a
// socket left by a killed copy is its own to replace. Requests reach onMessage on the GUI thread.
class InstanceListener {
public:
    explicit InstanceListener(std::function<void(const InstanceMessage&)> onMessage);
    ~InstanceListener();
    InstanceListener(const InstanceListener&) = delete;
    InstanceListener& operator=(const InstanceListener&) = delete;

    struct Impl;

private:
    // Tests see whether the channel opened (impl_ set); the program runs on without it.
    friend struct InstanceListenerTestAccess;
    std::unique_ptr<Impl> impl_;
};

// Linux: the socket's path (tests look at its mode and plant stale ones there).
std::string InstanceSocketPath();
