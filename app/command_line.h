#pragma once

#include "platform/instance_message.h"

#include <optional>
#include <string>

class wxCmdLineParser;

// The options Tickora understands: the toolkit's usual help and verbose switches, --version and
// the commands for a copy that is already running (--toggle, --show, --hide, --refresh, --quit).
void DescribeCommandLine(wxCmdLineParser& parser);

// What to print for a command line that only asks for information, and the exit status.
struct CommandLineAnswer {
    std::string text;
    bool toStderr = false;
    int exitCode = 0;
};

// Answers --help and --version before the program opens its display, so that both work where
// there is none. Any other command line gives nothing: it is parsed later, with the display open
// (the toolkit's own options such as --display are taken out of it first).
std::optional<CommandLineAnswer> AnswerInfoOptions(int argc, char** argv);

// The command for the running copy that the command line asks for (the first of them), if any.
std::optional<InstanceCommand> InstanceCommandOption(int argc, char** argv);

// What a command does when no copy runs: --toggle and --show start Tickora (nullopt); the others
// print why they did nothing and fail.
std::optional<CommandLineAnswer> AnswerWithoutInstance(InstanceCommand command);
