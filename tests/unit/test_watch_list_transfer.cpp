// The texts and choices of the import and export commands.
#include "ui/logic/watch_list_transfer.h"

#include <gtest/gtest.h>

namespace {

// Converts to UTF-8 so the expectations compare plain byte strings and gtest prints them readably.
std::string Utf8(const wxString& text) {
    return text.utf8_string();
}

} // namespace

// Filter 0 is plain text. A path that already has an extension keeps it, even .blk when the CSV
// filter is chosen.
TEST(WatchListTransferTexts, ExportPathGetsTheChosenTypesExtensionWhenItHasNone) {
    EXPECT_EQ(ExportPathFor("/d/list", 0), "/d/list.txt");
    EXPECT_EQ(ExportPathFor("/d/list", kExportCsvFilter), "/d/list.csv");
    EXPECT_EQ(ExportPathFor("/d/list.blk", kExportCsvFilter), "/d/list.blk");
    // Text export writes one code per line. CSV export starts with a byte-order mark and the
    // header, and leaves name, cost and shares empty when the maps hold nothing for the code.
    EXPECT_EQ(ExportBytes(0, {"sh600000"}, {}, {}, {}), "sh600000\n");
    EXPECT_EQ(ExportBytes(kExportCsvFilter, {"sh600000"}, {}, {}, {}),
              "\xEF\xBB\xBF"
              "code,name,cost,shares\r\nsh600000,,,\r\n");
}

TEST(WatchListTransferTexts, SummaryCountsAndNamesTheFirstLinesNotUnderstood) {
    WatchListFileContent content;
    content.isCsv = true;
    content.badLines = {2, 4, 5, 9, 11, 12, 13};
    WatchListImportPlan plan;
    plan.toAdd = {"sh600000", "sz000001", "sh601318"};
    plan.alreadyListed = 2;
    plan.newRecords = 1;
    plan.replacedRecords = 2;
    // The 3 on the second line is newRecords plus replacedRecords (1 + 2). Only the first five of
    // the seven bad lines are named, followed by 等.
    EXPECT_EQ(Utf8(ImportSummaryText(content, plan)),
              "将添加 sh600000, sz000001, sh601318 共 3 只股票 (2 只已在自选股中, 跳过).\n将设置 3 "
              "只股票的成本或持股, 其中 2 条已有记录将被替换.\n"
              "7 行无法识别: 第 2 行, 第 4 行, 第 5 行, 第 9 行, 第 11 行 等.");

    WatchListImportPlan nothing;
    nothing.alreadyListed = 1;
    // With nothing to add and no records to set, the summary ends by saying there is nothing to
    // import.
    EXPECT_EQ(Utf8(ImportSummaryText(WatchListFileContent(), nothing)),
              "将添加 0 只股票 (1 只已在自选股中, 跳过).\n没有需要导入的内容.");
}

// Five is the cutoff. Up to five codes are all listed, followed by 共. From six on, only the first
// five are listed and 等 comes before the total.
TEST(WatchListTransferTexts, SummaryListsTheFirstCodesAndLinesAndSaysWhenThereAreMore) {
    const struct {
        size_t count; // codes to add and lines not understood
        const char* text;
    } cases[] = {
        {1, "将添加 sh600000 共 1 只股票.\n1 行无法识别: 第 1 行."},
        {5, "将添加 sh600000, sh600001, sh600002, sh600003, sh600004 共 5 只股票.\n"
            "5 行无法识别: 第 1 行, 第 2 行, 第 3 行, 第 4 行, 第 5 行."},
        {6, "将添加 sh600000, sh600001, sh600002, sh600003, sh600004 等 6 只股票.\n"
            "6 行无法识别: 第 1 行, 第 2 行, 第 3 行, 第 4 行, 第 5 行 等."},
    };
    for (const auto& c : cases) {
        WatchListFileContent content;
        WatchListImportPlan plan;
        for (size_t i = 0; i < c.count; ++i) {
            plan.toAdd.push_back(wxString::Format("sh%d", static_cast<int>(600000 + i)));
            content.badLines.push_back(static_cast<int>(i + 1));
        }
        EXPECT_EQ(Utf8(ImportSummaryText(content, plan)), c.text) << c.count;
    }
}

// Each refusal text names its limit or cause: the 1 MB size limit, the 5000-code limit, or that
// the file could not be read.
TEST(WatchListTransferTexts, RefusalsSayWhy) {
    EXPECT_NE(Utf8(ImportRefusedText(WatchListFileError::TooLarge)).find("1 MB"), std::string::npos);
    EXPECT_NE(Utf8(ImportRefusedText(WatchListFileError::TooManyCodes)).find("5000"), std::string::npos);
    EXPECT_NE(Utf8(ImportRefusedText(WatchListFileError::Unreadable)).find("无法读取"), std::string::npos);
}
