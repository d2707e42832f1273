#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a second start of Tickora may ask of the copy that is running for the same user.
enum class InstanceCommand { Show, Hide, Toggle, Refresh, Quit };

// One request: a fixed command word and, for Show and Toggle, the activation token the desktop
// gave the second start (so that focus-stealing prevention lets the window come to the front).
struct InstanceMessage {
    InstanceCommand command = InstanceCommand::Show;
    std::string activationToken;
};

// The longest request line, newline included; anything longer is not a request.
inline constexpr std::size_t kInstanceMessageMax = 256;

// "show", "hide", "toggle", "refresh", "quit".
const char* InstanceCommandWord(InstanceCommand command);
std::optional<InstanceCommand> InstanceCommandFromWord(std::string_view word);

// The request as sent: the word, a space and the token when there is one, and a newline.
std::string FormatInstanceMessage(const InstanceMessage& message);

// Reads one request line (with or without its newline). Anything but a known word, optionally
// followed by one token of printable ASCII without spaces, is refused: the line comes from outside
// the program.
std::optional<InstanceMessage> ParseInstanceMessage(std::string_view line);
