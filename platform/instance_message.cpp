#include "platform/instance_message.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<InstanceCommand, const char*>, 5> kWords{{
    {InstanceCommand::Show, "show"},
    {InstanceCommand::Hide, "hide"},
    {InstanceCommand::Toggle, "toggle"},
    {InstanceCommand::Refresh, "refresh"},
    {InstanceCommand::Quit, "quit"},
}};

bool IsTokenChar(char c) {
    return c > ' ' && c < 0x7f;
}

} // namespace

const char* InstanceCommandWord(InstanceCommand command) {
    for (const auto& [c, word] : kWords)
        if (c == command)
            return word;
    return "";
}

std::optional<InstanceCommand> InstanceCommandFromWord(std::string_view word) {
    for (const auto& [c, w] : kWords)
        if (word == w)
            return c;
    return std::nullopt;
}

std::string FormatInstanceMessage(const InstanceMessage& message) {
    std::string line = InstanceCommandWord(message.command);
    std::string token;
    for (char c : message.activationToken)
        if (IsTokenChar(c))
            token += c;
    // A token that would not fit is left out: the window still comes, maybe without the focus.
    if (!token.empty() && line.size() + 1 + token.size() + 1 <= kInstanceMessageMax)
        line += ' ' + token;
    return line + '\n';
}

std::optional<InstanceMessage> ParseInstanceMessage(std::string_view line) {
    if (line.size() > kInstanceMessageMax)
        return std::nullopt;
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    const std::size_t space = line.find(' ');
    const auto command = InstanceCommandFromWord(line.substr(0, space));
    if (!command)
        return std::nullopt;
    InstanceMessage message;
    message.command = *command;
    if (space != std::string_view::npos) {
        const std::string_view token = line.substr(space + 1);
        if (token.empty())
            return std::nullopt;
        for (char c : token)
            if (!IsTokenChar(c))
                return std::nullopt;
        message.activationToken = token;
    }
    return message;
}
