// The settings file as Tickora reads it at start: any bytes as Tickora.ini, loaded by Settings
// (every key, the watch list, costs, alert records, the sealed proxy password), then written once
// and read back. Runs in a private folder (HOME and XDG_CONFIG_HOME point there), never the user's.
#include "store/ini_file.h"
#include "store/secret_box.h"
#include "store/settings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

std::string PrivateFolder() {
    static const std::string folder = [] {
        char shm[] = "/dev/shm/tickora-fuzz-XXXXXX";
        char tmp[] = "/tmp/tickora-fuzz-XXXXXX";
        const char* made = ::mkdtemp(shm);
        if (!made)
            made = ::mkdtemp(tmp);
        if (!made)
            std::abort();
        const std::string path(made);
        setenv("HOME", path.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (path + "/config").c_str(), 1);
        // A key exists, so stored passwords are really opened.
        (void)ProtectSecret("warm-up");
        return path;
    }();
    return folder;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size)
        std::abort();
    std::fclose(f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = PrivateFolder() + "/Tickora.ini";
    WriteFile(path, data, size);
    {
        Settings s(path);
#define TICKORA_TOUCH(section, key, def) (void)s.Get##key();
        TICKORA_INT_KEYS(TICKORA_TOUCH)
        TICKORA_BOOL_KEYS(TICKORA_TOUCH)
        TICKORA_TEXT_KEYS(TICKORA_TOUCH)
        TICKORA_MAIN_LAYOUT_KEYS(TICKORA_TOUCH)
        TICKORA_DETAIL_LAYOUT_KEYS(TICKORA_TOUCH)
#undef TICKORA_TOUCH
        (void)s.GetProxyPassword();
        (void)s.MFromToday();
        (void)s.LToToday();
        (void)s.GetNeteaseList();
        for (const AlertRecord& record : s.GetAlertRecords())
            (void)s.GetCost(record.code);
        // The first refresh normalises the watch list and stores it.
        const wxString list = s.GetWatchList();
        if (list.empty())
            std::abort();
    }
    // A value written to whatever the file holds reads back the same, now and after a reload.
    {
        IniFile ini(path);
        if (!ini.Write("UI", "FormX", "1234") || ini.Read("UI", "FormX").value_or("") != "1234")
            std::abort();
    }
    IniFile again(path);
    if (again.Read("ui", "formx").value_or("") != "1234")
        std::abort();
    std::remove(path.c_str());
    return 0;
}
