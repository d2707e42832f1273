#include "platform/status_icon.h"

#include "platform/nested_loops.h"

#include <wx/icon.h>
#include <wx/menu.h>
#include <wx/taskbar.h>

#include <utility>

namespace {

constexpr int kFirstItemId = wxID_HIGHEST + 700;

// The toolkit deletes the menu when its loop has ended: the menu marks that loop while it lives,
// so the program does not end under it.
struct TrackedMenu : public wxMenu {
    NestedMenuLoop loop;
};

} // namespace

struct StatusIcon::Impl : public wxTaskBarIcon {
    std::vector<StatusIconItem> items;
    wxIcon icon;
    std::function<void(StatusIconCommand)> onCommand;
    wxString toolTip = "Tickora";
    bool enabled = false;

    Impl() {
        Bind(wxEVT_TASKBAR_LEFT_UP, [this](wxTaskBarIconEvent&) { onCommand(StatusIconCommand::Toggle); });
        Bind(wxEVT_MENU, &Impl::OnMenu, this, kFirstItemId, kFirstItemId + 99);
    }

    // The toolkit shows this menu on a right click and deletes it afterwards.
    wxMenu* CreatePopupMenu() override {
        auto* menu = new TrackedMenu;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].label.empty())
                menu->AppendSeparator();
            else
                menu->Append(kFirstItemId + static_cast<int>(i), items[i].label);
        }
        return menu;
    }

    void OnMenu(wxCommandEvent& event) {
        const std::size_t index = static_cast<std::size_t>(event.GetId() - kFirstItemId);
        if (index < items.size() && !items[index].label.empty())
            onCommand(items[index].command);
    }
};

StatusIcon::StatusIcon(std::vector<StatusIconItem> menu, const wxBitmap& icon, const std::string&,
                       std::function<void(StatusIconCommand)> onCommand)
    : impl_(std::make_unique<Impl>()) {
    impl_->items = std::move(menu);
    impl_->icon.CopyFromBitmap(icon);
    impl_->onCommand = std::move(onCommand);
}

StatusIcon::~StatusIcon() {
    impl_->RemoveIcon();
}

void StatusIcon::SetEnabled(bool enabled) {
    if (enabled == impl_->enabled)
        return;
    impl_->enabled = enabled;
    if (enabled)
        impl_->SetIcon(impl_->icon, impl_->toolTip);
    else
        impl_->RemoveIcon();
}

void StatusIcon::SetToolTip(const wxString& text) {
    if (text == impl_->toolTip)
        return;
    impl_->toolTip = text;
    if (impl_->enabled)
        impl_->SetIcon(impl_->icon, text);
}

bool StatusIcon::IsShown() const {
    return impl_->IsIconInstalled();
}
