#include "platform/desktop_entry.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// desktop-file-validate's verdict on an entry: its output, empty when the file is valid.
std::string Validate(const std::string& file) {
    const std::string command = "desktop-file-validate '" + file + "' 2>&1; echo \"rc=$?\"";
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[512];
        while (size_t n = fread(buf, 1, sizeof buf, p))
            out.append(buf, n);
        ::pclose(p);
    }
    return out == "rc=0\n" ? std::string() : out;
}

} // namespace

TEST(DesktopEntry, ExecQuotesAndEscapesThePath) {
    const struct {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/usr/bin/tickora", R"("/usr/bin/tickora")"},
        {"/opt/my apps/tickora", R"("/opt/my apps/tickora")"},
        {R"(/tmp/say "hi"/tickora)", R"("/tmp/say \\"hi\\"/tickora")"},
        {R"(/tmp/back\slash/tickora)", R"("/tmp/back\\\\slash/tickora")"},
        {"/tmp/$HOME/tickora", R"("/tmp/\\$HOME/tickora")"},
        {"/tmp/100%f/tickora", R"("/tmp/100%%f/tickora")"},
        {"/tmp/`id`/tickora", R"("/tmp/\\`id\\`/tickora")"},
        {"/tmp/it's/股票/tickora", R"("/tmp/it's/股票/tickora")"},
    };
    for (const auto& c : cases) {
        const auto exec = DesktopExecValue(c.path);
        ASSERT_TRUE(exec) << c.path;
        EXPECT_EQ(*exec, c.exec) << c.path;
    }
}

TEST(DesktopEntry, PathsALineCannotCarryGiveNothing) {
    for (const std::string& path :
         {std::string(), std::string("/tmp/new\nline"), std::string("/tmp/tab\there"),
          std::string("/tmp/\xff\xfe/bad-utf8"), std::string("/tmp/\xc0\xaf/overlong")})
        EXPECT_FALSE(DesktopExecValue(path)) << path;
    EXPECT_FALSE(AutostartEntryText("/tmp/new\nline"));
}

TEST(DesktopEntry, EntriesForAwkwardPathsAreValid) {
    TempHome home;
    for (const char* path : {"/usr/bin/tickora", "/opt/my apps/tickora", R"(/tmp/say "hi"/t)",
                             R"(/tmp/a\b/t)", "/tmp/$HOME/t", "/tmp/100%/t", "/tmp/`id`/t", "/tmp/股票/t"}) {
        const auto text = AutostartEntryText(path);
        ASSERT_TRUE(text) << path;
        EXPECT_EQ(text->rfind("[Desktop Entry]\n", 0), 0u);
        EXPECT_NE(text->find("\nType=Application\n"), std::string::npos);
        EXPECT_NE(text->find("\nName=Tickora\n"), std::string::npos);
        EXPECT_NE(text->find("\nExec=" + *DesktopExecValue(path) + "\n"), std::string::npos);
        home.Write("Tickora.desktop", *text);
        EXPECT_EQ(Validate(home.File("Tickora.desktop")), "") << path;
    }
}
