#include "ui/common/app_icon.h"

#include "resources/resources.h"

wxBitmap ResourceBitmap(const char* name) {
    const EmbeddedResource* r = FindResource(name);
    if (!r)
        return wxBitmap();
    return wxBitmap::NewFromPNGData(r->data, r->size);
}

wxIcon AppIcon() {
    wxIcon icon;
    icon.CopyFromBitmap(ResourceBitmap("ICON_LOGO"));
    return icon;
}
