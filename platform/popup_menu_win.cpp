#include "platform/popup_menu.h"

#include <wx/menu.h>
#include <wx/window.h>

#include <windows.h>

void PopupMenuAbove(wxWindow* owner, wxMenu* menu, const wxPoint& anchor) {
    // The toolkit's pop-up always hangs below the point; the system's own tracking aligns the
    // menu's bottom edge with it. The chosen command comes back as the return value and is sent to
    // the menu's handlers as the toolkit would. As during the toolkit's own pop-up, the owner is the
    // menu's window while it is shown: the command goes on to the owner's handlers, and the item
    // bitmaps, which the toolkit puts into the native menu only when it is shown, are set up first.
    wxMenuInvokingWindowSetter invoking(*menu, owner);
    menu->SetupBitmaps();
    menu->UpdateUI();
    const UINT flags = TPM_LEFTALIGN | TPM_BOTTOMALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY;
    const int id = ::TrackPopupMenu(static_cast<HMENU>(menu->GetHMenu()), flags, anchor.x, anchor.y, 0,
                                    static_cast<HWND>(owner->GetHWND()), nullptr);
    if (id == 0)
        return;
    wxMenuItem* item = menu->FindItem(id);
    int checked = -1;
    if (item && item->IsCheckable()) {
        item->Check(!item->IsChecked()); // as a click on the item does
        checked = item->IsChecked();
    }
    menu->SendEvent(id, checked);
}
