#include "store/stock_records.h"
#include "ui/logic/drop_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const std::vector<wxString> kRows = {"r0", "r1", "r2", "r3", "r4"};

// The watch list after a drop, as the settings would store it.
wxString Reordered(const DropPlan& plan, const wxString& list = "r0,r1,r2,r3,r4") {
    if (!plan.move)
        return list;
    if (!plan.before.empty())
        return MoveCodeBefore(list, plan.code, plan.before);
    const std::vector<wxString> pieces = SplitPieces(list, ',');
    const int index = static_cast<int>(std::find(pieces.begin(), pieces.end(), plan.code) - pieces.begin());
    return MoveCode(list, index, plan.delta);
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
        {"row 1 onto row 3", 3, "r1", "r0,r2,r3,r1,r4", 3},
        {"row 3 onto row 1", 1, "r3", "r0,r3,r1,r2,r4", 1},
        {"row 2 below the last", 5, "r2", "r0,r1,r3,r4,r2", 4},
        {"row 3 onto the last", 4, "r3", "r0,r1,r2,r4,r3", 4},
        {"row 2 onto row 3", 3, "r2", "r0,r1,r3,r2,r4", 3},
        {"row 2 onto row 1", 1, "r2", "r0,r2,r1,r3,r4", 1},
        {"row 4 onto row 0", 0, "r4", "r4,r0,r1,r2,r3", 0},
        {"row 0 onto row 4", 4, "r0", "r1,r2,r3,r4,r0", 4},
        {"row 4 below the last", 5, "r4", "r0,r1,r2,r3,r4", 4},
        {"blanks around the code", 3, " r1\n", "r0,r2,r3,r1,r4", 3},
    };
    for (const auto& c : cases) {
        const DropPlan plan = PlanDrop(c.target, kRows, c.text);
        EXPECT_EQ(Reordered(plan), c.order) << c.what;
        if (plan.move) {
            EXPECT_EQ(plan.insertAt, c.insertAt) << c.what;
        }
    }
}

// The rows show the codes the source answered: listed codes without a row (x, y) stay where they
// are, and the dragged stock is found by its code wherever it stands now.
TEST(DropRules, RowsThatDoNotLineUpWithTheWatchList) {
    const wxString list = "r0,x,r1,r2,y,r3,r4";
    const struct {
        const char* what;
        long target;
        const char* text;
        const char* order;
        long from, insertAt;
    } cases[] = {
        {"row 4 onto row 1", 1, "r4", "r0,x,r4,r1,r2,y,r3", 4, 1},
        {"row 1 onto row 3", 3, "r1", "r0,x,r2,y,r3,r1,r4", 1, 3},
        {"row 0 onto row 2", 2, "r0", "x,r1,r2,y,r0,r3,r4", 0, 2},
        {"row 3 onto row 0", 0, "r3", "r3,r0,x,r1,r2,y,r4", 3, 0},
        {"row 2 below the last", 5, "r2", "r0,x,r1,y,r3,r4,r2", 2, 4},
    };
    for (const auto& c : cases) {
        const DropPlan plan = PlanDrop(c.target, kRows, c.text);
        ASSERT_TRUE(plan.move) << c.what;
        EXPECT_EQ(plan.code, c.text) << c.what;
        EXPECT_EQ(plan.from, c.from) << c.what;
        EXPECT_EQ(plan.insertAt, c.insertAt) << c.what;
        EXPECT_EQ(Reordered(plan, list), c.order) << c.what;
    }
    // A refresh during the drag put the dragged stock on another row: that row moves.
    const DropPlan plan = PlanDrop(0, {"r1", "r0", "r2"}, "r2");
    EXPECT_EQ(plan.from, 2);
    EXPECT_EQ(plan.code, "r2");
}

TEST(DropRules, DropsThatChangeNothing) {
    const struct {
        const char* what;
        long target;
        const char* text;
    } cases[] = {
        {"onto itself", 2, "r2"},
        {"nowhere", -1, "r2"},
        {"past the rows", 6, "r2"},
        {"a code no row shows", 1, "r9"},
        {"a row number", 1, "3"},
        {"text from another program", 1, "hello"},
        {"a code followed by text", 1, "r3 apples"},
        {"empty text", 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(PlanDrop(c.target, kRows, c.text).move) << c.what;
    EXPECT_FALSE(PlanDrop(0, {}, "r0").move) << "no rows";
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
