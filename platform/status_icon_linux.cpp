#include "platform/status_icon.h"

#include <libayatana-appindicator/app-indicator.h>

#include <gio/gio.h>
#include <gtk/gtk.h>

#include <wx/image.h>

#include <cstdlib>
#include <utility>

namespace {

constexpr char kWatcherName[] = "org.kde.StatusNotifierWatcher";

// Whether a session bus can be reached without starting one: GLib would otherwise launch a bus of
// its own (X11 autolaunch) just to find no status area on it.
bool HasSessionBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return true;
    const std::string socket = std::string(g_get_user_runtime_dir()) + "/bus";
    return g_file_test(socket.c_str(), G_FILE_TEST_EXISTS);
}

} // namespace

struct StatusIcon::Impl {
    std::vector<StatusIconItem> items;
    wxBitmap bitmap;
    std::string themeIconName;
    std::function<void(StatusIconCommand)> onCommand;

    bool enabled = false;
    guint watch = 0;
    AppIndicator* indicator = nullptr;
    GtkWidget* menu = nullptr;
    std::vector<std::pair<Impl*, StatusIconCommand>> targets; // what each item's signal carries
    std::string iconFile;

    static void OnItemActivated(GtkMenuItem*, gpointer data) {
        auto* target = static_cast<std::pair<Impl*, StatusIconCommand>*>(data);
        target->first->onCommand(target->second);
    }

    static void OnWatcherAppeared(GDBusConnection*, const gchar*, const gchar*, gpointer data) {
        static_cast<Impl*>(data)->CreateIndicator();
    }

    static void OnWatcherVanished(GDBusConnection*, const gchar*, gpointer data) {
        // Without a host the library would fall back to the old tray, which most desktops no
        // longer show: the icon goes until a status area comes back.
        static_cast<Impl*>(data)->DestroyIndicator();
    }

    // The theme's icon when the program is installed; otherwise the built-in picture, written
    // once to the user's runtime folder (an indicator takes an icon name or a file).
    std::string IconName() {
        if (!themeIconName.empty() &&
            gtk_icon_theme_has_icon(gtk_icon_theme_get_default(), themeIconName.c_str()))
            return themeIconName;
        if (iconFile.empty() && bitmap.IsOk()) {
            const std::string path = std::string(g_get_user_runtime_dir()) + "/tickora-icon.png";
            if (bitmap.ConvertToImage().SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG))
                iconFile = path;
        }
        return iconFile.empty() ? std::string("application-x-executable") : iconFile;
    }

    void CreateIndicator() {
        if (indicator)
            return;
        menu = gtk_menu_new();
        g_object_ref_sink(menu);
        targets.clear();
        targets.reserve(items.size()); // the signals hold pointers into it
        GtkWidget* toggle = nullptr;
        for (const StatusIconItem& item : items) {
            if (item.label.empty()) {
                gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_separator_menu_item_new());
                continue;
            }
            GtkWidget* entry = gtk_menu_item_new_with_label(item.label.utf8_str());
            targets.emplace_back(this, item.command);
            g_signal_connect(entry, "activate", G_CALLBACK(&Impl::OnItemActivated), &targets.back());
            gtk_menu_shell_append(GTK_MENU_SHELL(menu), entry);
            if (item.command == StatusIconCommand::Toggle && !toggle)
                toggle = entry;
        }
        gtk_widget_show_all(menu);

        indicator =
            app_indicator_new("tickora", IconName().c_str(), APP_INDICATOR_CATEGORY_APPLICATION_STATUS);
        app_indicator_set_title(indicator, "Tickora");
        app_indicator_set_menu(indicator, GTK_MENU(menu));
        if (toggle)
            app_indicator_set_secondary_activate_target(indicator, toggle);
        app_indicator_set_status(indicator, APP_INDICATOR_STATUS_ACTIVE);
    }

    void DestroyIndicator() {
        if (indicator) {
            app_indicator_set_status(indicator, APP_INDICATOR_STATUS_PASSIVE);
            g_object_unref(indicator);
            indicator = nullptr;
        }
        if (menu) {
            gtk_widget_destroy(menu);
            g_object_unref(menu);
            menu = nullptr;
        }
    }

    void SetEnabled(bool on) {
        if (on == enabled)
            return;
        enabled = on;
        if (on) {
            if (HasSessionBus())
                watch = g_bus_watch_name(G_BUS_TYPE_SESSION, kWatcherName, G_BUS_NAME_WATCHER_FLAGS_NONE,
                                         &Impl::OnWatcherAppeared, &Impl::OnWatcherVanished, this, nullptr);
        } else {
            if (watch)
                g_bus_unwatch_name(watch);
            watch = 0;
            DestroyIndicator();
        }
    }
};

StatusIcon::StatusIcon(std::vector<StatusIconItem> menu, const wxBitmap& icon,
                       const std::string& themeIconName, std::function<void(StatusIconCommand)> onCommand)
    : impl_(std::make_unique<Impl>()) {
    impl_->items = std::move(menu);
    impl_->bitmap = icon;
    impl_->themeIconName = themeIconName;
    impl_->onCommand = std::move(onCommand);
}

StatusIcon::~StatusIcon() {
    impl_->SetEnabled(false);
}

void StatusIcon::SetEnabled(bool enabled) {
    impl_->SetEnabled(enabled);
}

void StatusIcon::SetToolTip(const wxString&) {
    // Status areas show an indicator's title at most as its name: it stays "Tickora", and no
    // property change goes over the bus at every refresh.
}

bool StatusIcon::IsShown() const {
    return impl_->indicator != nullptr;
}
