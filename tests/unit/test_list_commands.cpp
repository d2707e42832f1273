#include "market/endpoints.h"
#include "ui/logic/list_commands.h"

#include <gtest/gtest.h>

TEST(ListCommands, StockPageAddresses) {
    const struct {
        StockSite site;
        const char* code;
        wxString url;
    } cases[] = {
        {SiteSina, "sh600000", "http://" + SinaPageHost() + "/realstock/company/sh600000/nc.shtml"},
        {SiteNetease, "sz000001", "http://" + NeteasePageHost() + "/1000001.html"},
        {SiteNetease, "sh600000", "http://" + NeteasePageHost() + "/0600000.html"},
        {SiteSohu, "sz399001", "http://" + SohuPageHost() + "/zs/399001/index.shtml"},
        {SiteSohu, "sh000001", "http://" + SohuPageHost() + "/zs/000001/index.shtml"},
        {SiteSohu, "sz000001", "http://" + SohuPageHost() + "/cn/000001/index.shtml"},
        {SiteHexun, "sh000001", "http://" + HexunPageHost() + "/indexhq_000001_1.shtml"},
        {SiteHexun, "sz399001", "http://" + HexunPageHost() + "/indexhq_399001_2.shtml"},
        {SiteHexun, "sh600000", "http://" + HexunPageHost() + "/gghq_600000.shtml"},
        {SiteStockstar, "sh600000", "http://" + StockstarPageHost() + "/stock/sh_600000.htm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StockPageUrl(c.site, c.code), c.url) << c.site << " " << c.code;
}

TEST(ListCommands, MenuEnablingFollowsTheSelection) {
    const struct {
        long selected, rows;
        bool details, moveUp, moveDown;
    } cases[] = {
        {-1, 3, false, false, false}, // nothing selected: only add and the link entry
        {0, 3, true, false, true},    // first
        {2, 3, true, true, false},    // last
        {1, 3, true, true, true},     // middle
        {0, 1, true, false, false},   // a single-row list
    };
    for (const auto& c : cases) {
        const ListMenuState s = ListMenuStateFor(c.selected, c.rows);
        EXPECT_TRUE(s.add);
        EXPECT_EQ(s.details, c.details);
        EXPECT_EQ(s.cost, c.details);
        EXPECT_EQ(s.alert, c.details);
        EXPECT_EQ(s.remove, c.details);
        EXPECT_EQ(s.links, c.details);
        EXPECT_EQ(s.moveTop, c.moveUp) << c.selected << "/" << c.rows;
        EXPECT_EQ(s.moveUp, c.moveUp) << c.selected << "/" << c.rows;
        EXPECT_EQ(s.moveDown, c.moveDown) << c.selected << "/" << c.rows;
        EXPECT_EQ(s.moveBottom, c.moveDown) << c.selected << "/" << c.rows;
    }
}

TEST(ListCommands, MovePlans) {
    EXPECT_FALSE(PlanMove(-1, 4, 1).move);
    EXPECT_FALSE(PlanMove(0, 4, -1).move);
    EXPECT_FALSE(PlanMove(3, 4, 1).move);
    EXPECT_EQ(PlanMove(2, 4, -1).newSelection, 1);
    EXPECT_EQ(PlanMove(2, 4, 1).newSelection, 3);
    EXPECT_EQ(PlanMove(2, 4, -9999).newSelection, 0);
    EXPECT_EQ(PlanMove(1, 4, 9999).newSelection, 3);
}

// The rows show the codes the source answered; x is listed but has no row, s has a row but is no
// longer listed.
TEST(ListCommands, RowOfAStockAfterItsMove) {
    const struct {
        const char* what;
        std::vector<wxString> rows;
        long moved;
        const char* listAfter;
        long row;
    } cases[] = {
        {"up past a shown stock", {"a", "b", "c"}, 2, "a,x,c,b", 1},
        {"up past the unshown one", {"a", "b", "c"}, 1, "a,b,x,c", 1},
        {"to the top", {"a", "b", "c"}, 2, "c,a,x,b", 0},
        {"to the end", {"a", "b", "c"}, 0, "x,b,c,a", 2},
        {"down with an unlisted row above", {"a", "s", "b", "c"}, 2, "a,x,c,b", 3},
        {"up with an unlisted row in the way", {"a", "s", "b", "c"}, 3, "a,c,x,b", 1},
        {"the moved stock is no longer listed", {"a", "b", "c"}, 1, "a,c", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowAfterMove(c.rows, c.moved, SplitPieces(c.listAfter, ',')), c.row) << c.what;
}

TEST(ListCommands, ShortcutMatching) {
    const ShortcutTexts defaults{"3,315", "3,317", "3,322", "3,312"};
    EXPECT_EQ(MatchShortcutCommand(defaults, 3, 315), ShortcutCommand::MoveUp);
    EXPECT_EQ(MatchShortcutCommand(defaults, 3, 317), ShortcutCommand::MoveDown);
    EXPECT_EQ(MatchShortcutCommand(defaults, 3, 322), ShortcutCommand::Add);
    EXPECT_EQ(MatchShortcutCommand(defaults, 3, 312), ShortcutCommand::Delete);
    EXPECT_EQ(MatchShortcutCommand(defaults, 2, 315), ShortcutCommand::None); // Ctrl+Up goes on
    EXPECT_EQ(MatchShortcutCommand(defaults, 7, 315), ShortcutCommand::None); // exact modifiers only
    const ShortcutTexts shortText{"3,9", "", "", ""};
    EXPECT_EQ(MatchShortcutCommand(shortText, 3, 9), ShortcutCommand::None);
}
