#include "ui/dialogs/bell_icon.h"

#include "ui/common/app_icon.h"

wxIcon BellIcon() {
    wxIcon icon;
    icon.CopyFromBitmap(ResourceBitmap("ICON_BELL"));
    return icon;
}
