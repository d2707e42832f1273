#include "ui/logic/option_rules.h"

#include <gtest/gtest.h>

TEST(OptionRules, ProxyEnablingOverTheFourStates) {
    const struct {
        bool direct, autoProxy;
        bool autoBox, server, port, user, password;
    } cases[] = {
        // Direct: nothing of the proxy matters.
        {true, true, false, false, false, false, false},
        {true, false, false, false, false, false, false},
        // Auto-detect: the server comes from the system, credentials may still be needed.
        {false, true, true, false, false, true, true},
        // A named proxy: everything.
        {false, false, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        const ProxyEnabling e = ProxyEnablingFor(c.direct, c.autoProxy);
        SCOPED_TRACE(testing::Message() << "direct " << c.direct << " auto " << c.autoProxy);
        EXPECT_EQ(e.autoProxy, c.autoBox);
        EXPECT_EQ(e.server, c.server);
        EXPECT_EQ(e.port, c.port);
        EXPECT_EQ(e.user, c.user);
        EXPECT_EQ(e.password, c.password);
    }
}

TEST(OptionRules, RefreshEnablingFollowsAutoRefresh) {
    for (bool on : {true, false}) {
        const RefreshEnabling e = RefreshEnablingFor(on);
        EXPECT_EQ(e.interval, on);
        EXPECT_EQ(e.weekend, on);
        EXPECT_EQ(e.timeFields, on);
    }
}

TEST(OptionRules, TimeSpinCountsOnlySingleSteps) {
    const struct {
        int remembered, value;
        int steps, remember;
        bool reset;
    } cases[] = {
        {0, 1, 1, 1, false},          // up arrow
        {0, -1, -1, -1, false},       // down arrow
        {7, 6, -1, 6, false},         // down from anywhere
        {3, 8, 0, 8, false},          // a typed jump of 5 changes nothing
        {4, 4, 0, 4, false},          // no change
        {9999, 10000, 1, 0, true},    // the top: one more step, then back to 0
        {-999, -1000, -1, 0, true},   // the bottom likewise
        {0, 10000, 0, 0, true},       // a jump to the top is no step but still resets
        {9998, 9999, 1, 9999, false}, // 9999 itself is still in range
    };
    for (const auto& c : cases) {
        const TimeSpinStep step = TimeSpinStepFor(c.remembered, c.value);
        SCOPED_TRACE(testing::Message() << c.remembered << " -> " << c.value);
        EXPECT_EQ(step.steps, c.steps);
        EXPECT_EQ(step.remember, c.remember);
        EXPECT_EQ(step.resetSpin, c.reset);
    }
}

TEST(OptionRules, StoredNumbersReadBackWithinTheControls) {
    EXPECT_EQ(ClampToRange(0, 5, 120), 5); // a Frequency of 0 is stored as 5 at the next apply
    EXPECT_EQ(ClampToRange(600, 5, 120), 120);
    EXPECT_EQ(ClampToRange(30, 5, 120), 30);
    EXPECT_EQ(ClampToRange(300, 5, 255), 255);

    const struct { int stored, selection; } sources[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {99, 0}};
    for (const auto& c : sources)
        EXPECT_EQ(DataSourceSelection(c.stored), c.selection) << c.stored;
}
