// Reading and writing watch-list files: the code forms, the two encodings, our CSV, the limits,
// the import plan and the settings change an import makes.
#include "gbk_fixture.h"
#include "store/settings.h"
#include "store/watch_list_file.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Join(const std::vector<StockCode>& codes) {
    std::string out;
    for (const StockCode& code : codes)
        out += (out.empty() ? "" : ",") + code.utf8_string();
    return out;
}

} // namespace

// What one file's bytes give: the codes in order and the line numbers not understood.
TEST(WatchListFile, LinesAndWhatTheyGive) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* codes;
        std::vector<int> badLines;
    };
    const std::vector<Case> cases = {
        {"prefixed, either case", "sh600000\nSZ000001\n", "sh600000,sz000001", {}},
        {"exchange suffixes", "600000.SH\n600036.ss\n000001.SZ\n", "sh600000,sh600036,sz000001", {}},
        {"block-file form", "1600000\r\n0000001\r\n", "sh600000,sz000001", {}},
        {"bare codes by the add dialog's rule",
         "600000\n510050\n000001\n300750\n",
         "sh600000,sh510050,sz000001,sz300750",
         {}},
        {"mixed separators on one line",
         "sh600000, 000001;600036.SH\t601318  sz399001",
         "sh600000,sz000001,sh600036,sh601318,sz399001",
         {}},
        {"full-width separators",
         "600000\xEF\xBC\x8C"
         "000001\xE3\x80\x80"
         "601318",
         "sh600000,sz000001,sh601318",
         {}},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBFsh600000\n000001\n", "sh600000,sz000001", {}},
        {"UTF-8 names beside codes", "600000 浦发银行\n平安银行,000001\n", "sh600000,sz000001", {}},
        {"GB18030 names beside codes",
         Gbk("600000 浦发银行 10.50\n000001\t平安银行\n贵州茅台\n"),
         "sh600000,sz000001",
         {3}},
        {"second occurrences dropped, order kept",
         "sz000001\n600000\nsh600000 000001\n",
         "sz000001,sh600000",
         {}},
        {"other markets are not understood",
         "bj430047\n830799.BJ\n2430047\nsh600000 hk00700\n",
         "sh600000",
         {1, 2, 3}},
        {"a listed code beside another market's code", "sh600000 bj430047\n", "sh600000", {1}},
        {"junk lines",
         "\n  \nhello\n60000\n6000001\nsh60000a\n600000.XX\n\xFF\xFE\x01\n",
         "",
         {3, 4, 5, 6, 7, 8}},
        {"a header in words, then codes", "代码 名称\n600000 浦发银行\n", "sh600000", {1}},
        // Beside words, bare numbers are no list: only the first six-digit one is the code, and
        // none when a code is written with its market.
        {"a broker's export with volume columns",
         "代码\t名称\t现价\t成交量\t成交额\n600000\t浦发银行\t10.50\t1234567\t345678\n"
         "平安银行\t000001\t12.01\t2345678\t456789\n",
         "sh600000,sz000001",
         {1}},
        {"codes with their market beside numbers",
         "sh600000 浦发银行 345678\n000001.SZ,平安银行,1234567\n",
         "sh600000,sz000001",
         {}},
        {"two bare codes beside names", "600000 浦发银行 600036 招商银行\n", "sh600000", {}},
        {"a volume of an old Beijing code's form", "600000 浦发银行 430047 12.5\n", "sh600000", {}},
        {"the block-file form only alone on its line",
         "1600000\n浦发银行 1600036\n1601318 000001\n",
         "sh600000,sz000001",
         {2}},
        {"bare Beijing codes are not understood, 900 is a Shanghai B share",
         "920000\n920001 北交所\n899050\n430047\n830799\n870001\n889999\n900901\n",
         "sh900901",
         {1, 2, 3, 4, 5, 6, 7}},
        {"a list of bare codes with a Beijing one", "600000 920002\n", "sh600000", {1}},
        {"empty file", "", "", {}},
    };
    for (const Case& c : cases) {
        const WatchListFileContent content = ParseWatchListFile(c.bytes);
        EXPECT_EQ(content.error, WatchListFileError::None) << c.name;
        EXPECT_FALSE(content.isCsv) << c.name;
        EXPECT_EQ(Join(content.codes), c.codes) << c.name;
        EXPECT_EQ(content.badLines, c.badLines) << c.name;
    }
}

TEST(WatchListFile, OwnCsvWithQuotingCostsAndShares) {
    const std::string csv = "\xEF\xBB\xBF"
                            "code,name,cost,shares\r\n"
                            "sh600000,\"浦发, \"\"银行\"\"\",12.5,1000\r\n"
                            "000001.SZ,平安银行,,\r\n"
                            "bj430047,x,1,1\r\n"
                            "sh601318,\"two\nlines\",1,2.5\r\n"
                            "sz399001,深证成指,abc,\r\n"
                            "sh600036,招商银行,30.25,200\r\n"
                            "sz000002,万科A,,0\r\n"
                            "sz300750,,,1234567890123456\r\n";
    const WatchListFileContent content = ParseWatchListFile(csv);
    ASSERT_TRUE(content.isCsv);
    EXPECT_EQ(Join(content.codes), "sh600000,sz000001,sh600036,sz000002");
    EXPECT_EQ(content.costs, (CostMap{{"sh600000", "12.5"}, {"sh600036", "30.25"}}));
    EXPECT_EQ(content.shares, (ShareMap{{"sh600000", 1000}, {"sh600036", 200}}));
    // The quoted line break keeps the numbering of the lines after it; 0 shares is no holding, more
    // than fifteen digits no share count.
    EXPECT_EQ(content.badLines, (std::vector<int>{4, 5, 7, 10}));

    // In GB18030 too, and known by the header whatever the file's name or blank lines before it.
    const WatchListFileContent gbk =
        ParseWatchListFile(Gbk("\n CODE,Name,Cost,Shares \nsh600000,浦发银行,9,\n"));
    ASSERT_TRUE(gbk.isCsv);
    EXPECT_EQ(Join(gbk.codes), "sh600000");
    EXPECT_EQ(gbk.costs, (CostMap{{"sh600000", "9"}}));
}

TEST(WatchListFile, LimitsAreRefused) {
    EXPECT_EQ(ParseWatchListFile(std::string(kWatchListFileMaxBytes + 1, ' ')).error,
              WatchListFileError::TooLarge);
    EXPECT_EQ(ParseWatchListFile(std::string(kWatchListFileMaxBytes, ' ')).error, WatchListFileError::None);

    auto codes = [](int n) {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += std::to_string(600000 + i) + (i % 2 ? "\n" : " 600000\n"); // repeats count once
        return text;
    };
    const WatchListFileContent atLimit = ParseWatchListFile(codes(5000));
    EXPECT_EQ(atLimit.error, WatchListFileError::None);
    EXPECT_EQ(atLimit.codes.size(), 5000u);
    const WatchListFileContent over = ParseWatchListFile(codes(5001));
    EXPECT_EQ(over.error, WatchListFileError::TooManyCodes);
    EXPECT_TRUE(over.codes.empty());

    // From a file: refused by its length, before reading; a missing file is unreadable.
    TempHome home;
    home.Write("big.txt", "sh600000\n" + std::string(kWatchListFileMaxBytes, ' '));
    EXPECT_EQ(ReadWatchListFile(home.File("big.txt")).error, WatchListFileError::TooLarge);
    home.Write("small.txt", "sh600000\n");
    EXPECT_EQ(Join(ReadWatchListFile(home.File("small.txt")).codes), "sh600000");
    EXPECT_EQ(ReadWatchListFile(home.File("missing.txt")).error, WatchListFileError::Unreadable);
}

TEST(WatchListFile, PlanCountsNewListedAndReplacedRecords) {
    WatchListFileContent content;
    content.codes = {"sh601318", "sh600000", "sz000002", "sz000001", "sh600036", "sz000858"};
    content.costs = {
        {"sh600000", "12.5"}, {"sz000001", "8"}, {"sz000002", "3"}, {"sh600036", "30"}, {"sz000858", "150"}};
    content.shares = {{"sh600000", 100}, {"sh601318", 200}, {"sh600036", 500}, {"sz000858", 100}};
    const WatchListImportPlan plan =
        PlanWatchListImport(content, "sh000001,sh600000,sz000001,sh600036,sz000858",
                            {{"sh600000", "12.5"}, {"sz000001", "9"}, {"sh600036", "31"}},
                            {{"sh600000", 300}, {"sh600036", 400}, {"sz000858", 200}});
    EXPECT_EQ(Join(plan.toAdd), "sh601318,sz000002");
    EXPECT_EQ(plan.alreadyListed, 4u);
    EXPECT_EQ(plan.costs.size(), 5u);
    // sz000001's cost changes, sh600000's shares change; its equal cost and the new records do not
    // count. A stock counts once: sh600036 with both records changed, sz000858 with a new cost and
    // changed shares.
    EXPECT_EQ(plan.replacedRecords, 4u);
    // sz000002 gets a cost and sh601318 shares that they did not have.
    EXPECT_EQ(plan.newRecords, 2u);
    EXPECT_TRUE(plan.ChangesAnything());

    // Everything listed already with the same records: nothing to do.
    WatchListFileContent same;
    same.codes = {"sh600000"};
    same.costs = {{"sh600000", "12.5"}};
    same.shares = {{"sh600000", 300}};
    const WatchListImportPlan nothing =
        PlanWatchListImport(same, "sh600000", {{"sh600000", "12.5"}}, {{"sh600000", 300}});
    EXPECT_EQ(nothing.alreadyListed, 1u);
    EXPECT_FALSE(nothing.ChangesAnything());
}

TEST(WatchListFile, ExportsReadBackAsTheSameListAndCosts) {
    const std::vector<StockCode> list = {"sz399001", "sh600000", "sz000001", "sh510050"};
    const std::map<StockCode, wxString> names = {{"sh600000", wxString::FromUTF8("浦发,\"银行\"")},
                                                 {"sz000001", wxString::FromUTF8("平安银行")}};
    const CostMap costs = {{"sh600000", "12.5"}, {"sh510050", "3.125"}};
    const ShareMap shares = {{"sh600000", 1000}};

    const std::string text = WatchListAsText(list);
    EXPECT_EQ(text, "sz399001\nsh600000\nsz000001\nsh510050\n");
    const WatchListFileContent fromText = ParseWatchListFile(text);
    EXPECT_EQ(fromText.codes, list);
    EXPECT_TRUE(fromText.badLines.empty());

    const std::string csv = WatchListAsCsv(list, names, costs, shares);
    // Through a file as the commands write and read it.
    TempHome home;
    ASSERT_TRUE(WriteWatchListFile(home.File("list.csv"), csv));
    EXPECT_EQ(home.Read("list.csv"), csv);
    // A byte-order mark first, so that spreadsheets read the names as UTF-8.
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "\xEF\xBB\xBF"
                                               "code,name,cost,shares");
    EXPECT_NE(csv.find("sh600000,\"浦发,\"\"银行\"\"\",12.5,1000\r\n"), std::string::npos);
    EXPECT_NE(csv.find("sz399001,,,\r\n"), std::string::npos);
    const WatchListFileContent fromCsv = ReadWatchListFile(home.File("list.csv"));
    ASSERT_TRUE(fromCsv.isCsv);
    EXPECT_EQ(fromCsv.codes, list);
    EXPECT_EQ(fromCsv.costs, costs);
    EXPECT_EQ(fromCsv.shares, shares);
    EXPECT_TRUE(fromCsv.badLines.empty());
}

// A cell that a spreadsheet would read as a formula starts with an apostrophe.
TEST(WatchListFile, CsvCellsAreQuotedAndNeverFormulas) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"浦发银行", "浦发银行"},
        {"12.5", "12.5"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"a\"b", "\"a\"\"b\""},
        {"=1+2", "'=1+2"},
        {"+86", "'+86"},
        {"-1", "'-1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "'\t=1"},
        {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        {"1=1", "1=1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvField(wxString::FromUTF8(c.text)), c.field) << c.text;
}

TEST(WatchListFile, ImportAppendsWritesOnceAndNeverRemoves) {
    TempHome home;
    home.Write("Tickora.ini", "[Stock]\nCode=sh600000,sz000001\nCost=sh600000,10;\n");
    Settings s(home.File("Tickora.ini"));
    const std::string before = home.Read("Tickora.ini");

    // Nothing new: the file is not touched.
    EXPECT_EQ(s.ImportStocks({"sz000001", "sh600000"}, {{"sh600000", "10"}}, {}), 0u);
    EXPECT_EQ(home.Read("Tickora.ini"), before);

    ASSERT_TRUE(s.SetHolding("sz000001", 100, "20261201"));
    EXPECT_EQ(s.ImportStocks({"sh601318", "sz000001", "600000", "sz000002"},
                             {{"sh600000", "12.5"}, {"sh601318", "x"}, {"bad", "1"}},
                             {{"sz000001", 300}, {"sh601318", 0}, {"bad", 5}}),
              2u);
    EXPECT_EQ(s.GetWatchList(), "sh600000,sz000001,sh601318,sz000002");
    EXPECT_EQ(s.GetCosts(), (CostMap{{"sh600000", "12.5"}}));
    EXPECT_EQ(s.GetAllShares(), (ShareMap{{"sz000001", 300}}));
    Settings reread(home.File("Tickora.ini"));
    EXPECT_EQ(reread.GetWatchList(), "sh600000,sz000001,sh601318,sz000002");
    EXPECT_EQ(reread.GetCost("sh600000"), "12.5");
    EXPECT_EQ(reread.GetShares("sz000001"), 300);
    // The buy date is not the file's business: it stays.
    EXPECT_EQ(reread.GetBoughtOn("sz000001"), "20261201");
}

TEST(WatchListFile, LastFolderIsRememberedInThePreferences) {
    TempHome home;
    Settings s(home.File("Tickora.ini"));
    EXPECT_EQ(s.GetWatchListFolder(), "");
    s.SetWatchListFolder(wxString::FromUTF8("/home/李/文档"));
    EXPECT_EQ(Settings(home.File("Tickora.ini")).GetWatchListFolder(), wxString::FromUTF8("/home/李/文档"));
    EXPECT_NE(home.Read("Tickora.ini").find("[Preference]\nWatchListFolder=/home/李/文档\n"),
              std::string::npos);
}
