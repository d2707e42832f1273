// The autostart entry's Exec line read by GLib's own Desktop Entry launcher (what desktop
// sessions use): each awkward path must start exactly that program.
#include "gui_support.h"
#include "platform/desktop_entry.h"
#include "unit/test_support.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

TEST(AutostartLaunch, ExecStartsTheProgramAtAwkwardPaths) {
    TempHome home;
    // No session bus: GLib would otherwise try to start one to announce the launch.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string savedBus = bus ? bus : "";
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);

    // A percent sign is left out: the entry holds it as "%%", as the Desktop Entry rules want, but
    // GLib looks for the program under the still-escaped name before it expands "%%" and refuses
    // such an entry (its validity is checked in the unit tests instead).
    const char* folders[] = {"plain", "with blank", "say \"hi\"", "back\\slash",
                             "$HOME", "`id`",       "it's 股票"};
    int n = 0;
    for (const char* folder : folders) {
        SCOPED_TRACE(folder);
        const std::string dir = home.File(folder);
        const std::string program = dir + "/tickora run";
        const std::string marker = home.File("ran-" + std::to_string(n++));
        std::filesystem::create_directories(dir);
        home.Write(std::string(folder) + "/tickora run", "#!/bin/sh\ntouch \"$TICKORA_TEST_MARKER\"\n");
        ::chmod(program.c_str(), 0755);

        const auto entry = AutostartEntryText(program);
        ASSERT_TRUE(entry);
        home.Write("Tickora.desktop", *entry);
        GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(home.File("Tickora.desktop").c_str());
        ASSERT_NE(info, nullptr);
        setenv("TICKORA_TEST_MARKER", marker.c_str(), 1);
        GError* error = nullptr;
        const gboolean launched = g_app_info_launch(G_APP_INFO(info), nullptr, nullptr, &error);
        EXPECT_TRUE(launched) << (error ? error->message : "");
        if (error)
            g_error_free(error);
        g_object_unref(info);
        EXPECT_TRUE(WaitFor([&] { return std::filesystem::exists(marker); }, 5000));
    }
    unsetenv("TICKORA_TEST_MARKER");
    if (bus)
        setenv("DBUS_SESSION_BUS_ADDRESS", savedBus.c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
}
