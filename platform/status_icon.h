#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the status-area icon's menu items and clicks ask for.
enum class StatusIconCommand { Toggle, Refresh, Options, About, Quit };

// One menu item; an empty label is a separator.
struct StatusIconItem {
    StatusIconCommand command = StatusIconCommand::Toggle;
    wxString label;
};

// The program's icon in the desktop's status area, with a menu.
// Linux: a StatusNotifierItem (libayatana-appindicator3), shown only while a
// StatusNotifierWatcher is on the session bus; without one nothing is shown and nothing is said
// (an indicator opens its menu on a left click; a middle click toggles). Windows: the
// notification-area icon; a left click toggles, a right click opens the menu.
// Commands reach onCommand on the GUI thread, from inside the desktop's own event handling: the
// receiver should defer anything that opens a window.
class StatusIcon {
public:
    StatusIcon(std::vector<StatusIconItem> menu, const wxBitmap& icon, const std::string& themeIconName,
               std::function<void(StatusIconCommand)> onCommand);
    ~StatusIcon();
    StatusIcon(const StatusIcon&) = delete;
    StatusIcon& operator=(const StatusIcon&) = delete;

    // On: shows the icon, now or as soon as a status area appears; off: removes it.
    void SetEnabled(bool enabled);
    // The text shown over the icon (Windows' tooltip; an indicator keeps the title "Tickora").
    void SetToolTip(const wxString& text);
    // Whether the icon is in a status area now.
    bool IsShown() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};
