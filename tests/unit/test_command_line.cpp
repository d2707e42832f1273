#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::optional<CommandLineAnswer> Answer(std::vector<const char*> args) {
    args.insert(args.begin(), "tickora");
    return AnswerInfoOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()));
}

std::optional<InstanceCommand> Command(std::vector<const char*> args) {
    args.insert(args.begin(), "tickora");
    return InstanceCommandOption(static_cast<int>(args.size()), const_cast<char**>(args.data()));
}

} // namespace

TEST(CommandLine, VersionAndHelpAreAnsweredWithoutTheToolkit) {
    const auto version = Answer({"--version"});
    ASSERT_TRUE(version);
    EXPECT_EQ(version->text, "Tickora 1.0.1.4\n");
    EXPECT_EQ(version->exitCode, 0);
    EXPECT_FALSE(version->toStderr);

    for (const char* help : {"--help", "-h"}) {
        const auto answer = Answer({help});
        ASSERT_TRUE(answer) << help;
        EXPECT_EQ(answer->exitCode, 0);
        EXPECT_NE(answer->text.find("Usage: tickora"), std::string::npos) << answer->text;
        EXPECT_NE(answer->text.find("--version"), std::string::npos) << answer->text;
        EXPECT_NE(answer->text.find("--verbose"), std::string::npos) << answer->text;
        for (const char* command : {"--toggle", "--show", "--hide", "--refresh", "--quit"})
            EXPECT_NE(answer->text.find(command), std::string::npos) << command;
    }
}

TEST(CommandLine, OtherCommandLinesAreLeftToTheToolkit) {
    EXPECT_FALSE(Answer({}));
    EXPECT_FALSE(Answer({"--verbose"}));
    EXPECT_FALSE(Answer({"--display=:1"}));
    EXPECT_FALSE(Answer({"--", "--version"}));
}

TEST(CommandLine, AnUnknownOptionBesideVersionIsAnError) {
    const auto answer = Answer({"--version", "--bogus"});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->exitCode, 2);
    EXPECT_TRUE(answer->toStderr);
    EXPECT_NE(answer->text.find("bogus"), std::string::npos) << answer->text;
}

TEST(CommandLine, CommandsForTheRunningCopy) {
    EXPECT_EQ(Command({"--toggle"}), InstanceCommand::Toggle);
    EXPECT_EQ(Command({"--verbose", "--quit"}), InstanceCommand::Quit);
    EXPECT_EQ(Command({"--hide", "--show"}), InstanceCommand::Hide); // the first one counts
    EXPECT_FALSE(Command({}));
    EXPECT_FALSE(Command({"toggle"}));
    EXPECT_FALSE(Command({"--", "--quit"}));
    EXPECT_FALSE(Command({"--toggled"}));

    // Without a running copy only --toggle and --show start one; the others fail with a reason.
    EXPECT_FALSE(AnswerWithoutInstance(InstanceCommand::Toggle));
    EXPECT_FALSE(AnswerWithoutInstance(InstanceCommand::Show));
    for (InstanceCommand c : {InstanceCommand::Hide, InstanceCommand::Refresh, InstanceCommand::Quit}) {
        const auto answer = AnswerWithoutInstance(c);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->exitCode, 1);
        EXPECT_TRUE(answer->toStderr);
        EXPECT_NE(answer->text.find("not running"), std::string::npos) << answer->text;
    }
}
