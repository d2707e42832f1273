#include "platform/instance_message.h"

#include <gtest/gtest.h>

#include <string>

TEST(InstanceMessage, EveryCommandSurvivesTheRoundTrip) {
    for (InstanceCommand c : {InstanceCommand::Show, InstanceCommand::Hide, InstanceCommand::Toggle,
                              InstanceCommand::Refresh, InstanceCommand::Quit}) {
        for (const char* token : {"", "_TIME12345", "gnome-shell/Tickora/1234-0-host_TIME99"}) {
            const std::string line = FormatInstanceMessage({c, token});
            ASSERT_EQ(line.back(), '\n');
            const auto parsed = ParseInstanceMessage(line);
            ASSERT_TRUE(parsed) << line;
            EXPECT_EQ(parsed->command, c);
            EXPECT_EQ(parsed->activationToken, token);
        }
    }
}

TEST(InstanceMessage, OnlyAKnownWordAndOneCleanTokenAreTaken) {
    const struct {
        std::string line;
        bool taken;
    } cases[] = {
        {"toggle\n", true},
        {"show", true}, // the newline is optional
        {"quit _TIME1\n", true},
        {"", false},
        {"\n", false},
        {"Toggle\n", false},
        {"toggle \n", false},           // a space but no token
        {"toggle a b\n", false},        // two tokens
        {"toggle\ta\n", false},         // control characters
        {"show \xe4\xb8\xad\n", false}, // not ASCII
        {"rm -rf /\n", false},
        {"show\nquit\n", false}, // one request per connection
        {"show " + std::string(300, 'x') + "\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseInstanceMessage(c.line).has_value(), c.taken) << c.line;
}

TEST(InstanceMessage, ATokenThatCannotBeSentIsCleanedOrLeftOut) {
    // Spaces and control characters would split the request: they are dropped.
    EXPECT_EQ(FormatInstanceMessage({InstanceCommand::Show, "a b\nc"}), "show abc\n");
    // Too long for a request: the window still comes, without the token.
    EXPECT_EQ(FormatInstanceMessage({InstanceCommand::Show, std::string(400, 'x')}), "show\n");
    // A token that fills the request to its last byte is sent and read.
    const std::string filling(kInstanceMessageMax - std::string("show \n").size(), 'x');
    const std::string full = FormatInstanceMessage({InstanceCommand::Show, filling});
    EXPECT_EQ(full, "show " + filling + "\n");
    ASSERT_TRUE(ParseInstanceMessage(full));
    EXPECT_EQ(ParseInstanceMessage(full)->activationToken, filling);
    EXPECT_EQ(FormatInstanceMessage({InstanceCommand::Show, filling + "x"}), "show\n");
}
