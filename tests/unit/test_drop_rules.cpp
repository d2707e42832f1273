#include "store/stock_records.h"
#include "ui/logic/drop_rules.h"

#include <gtest/gtest.h>

namespace {

// The watch list after a drop, as MoveStock would store it.
wxString Reordered(const DropPlan& plan) {
    return plan.move ? MoveCode("r0,r1,r2,r3,r4", plan.from, plan.delta) : "r0,r1,r2,r3,r4";
}

} // namespace

TEST(DropRules, MovesOfFiveRows) {
    const struct {
        const char* what;
        long target;
        const char* text;
        const char* order;
        long insertAt;
    } cases[] = {
        {"row 1 onto row 3", 3, "1", "r0,r2,r3,r1,r4", 3},
        {"row 3 onto row 1", 1, "3", "r0,r3,r1,r2,r4", 1},
        {"row 2 below the last", 5, "2", "r0,r1,r3,r4,r2", 4},
        {"row 3 onto the last", 4, "3", "r0,r1,r2,r4,r3", 4},
        {"row 2 onto row 3", 3, "2", "r0,r1,r3,r2,r4", 3},
        {"row 2 onto row 1", 1, "2", "r0,r2,r1,r3,r4", 1},
        {"row 4 onto row 0", 0, "4", "r4,r0,r1,r2,r3", 0},
        {"row 0 onto row 4", 4, "0", "r1,r2,r3,r4,r0", 4},
        {"row 4 below the last", 5, "4", "r0,r1,r2,r3,r4", 4},
    };
    for (const auto& c : cases) {
        const DropPlan plan = PlanDrop(c.target, 5, c.text);
        EXPECT_EQ(Reordered(plan), c.order) << c.what;
        if (plan.move) {
            EXPECT_EQ(plan.insertAt, c.insertAt) << c.what;
        }
    }
}

TEST(DropRules, DropsThatChangeNothing) {
    const struct {
        const char* what;
        long target;
        const char* text;
    } cases[] = {
        {"onto itself", 2, "2"},
        {"nowhere", -1, "2"},
        {"an index past the rows", 1, "5"},
        {"a negative index", 1, "-1"},
        {"text from another program", 1, "hello"},
        {"a number followed by text", 1, "3 apples"},
        {"empty text", 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(PlanDrop(c.target, 5, c.text).move) << c.what;
}

TEST(DropRules, TargetRowFromThePointerHeight) {
    // Rows of 20 pixels, five of them.
    EXPECT_EQ(DropTargetRow(0, 20, 5), 0);
    EXPECT_EQ(DropTargetRow(19, 20, 5), 0);
    EXPECT_EQ(DropTargetRow(20, 20, 5), 1);
    EXPECT_EQ(DropTargetRow(99, 20, 5), 4);
    EXPECT_EQ(DropTargetRow(100, 20, 5), 5); // below the last row
    EXPECT_EQ(DropTargetRow(400, 20, 5), 5);
    EXPECT_EQ(DropTargetRow(-1, 20, 5), -1);
    EXPECT_EQ(DropTargetRow(10, 20, 0), -1);
}
