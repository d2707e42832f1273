/*
 * Builds the frame style: kept off the taskbar, optionally stay-on-top, and either borderless or
 * with a caption, system menu, close box and resize border.
 */
#include "ui/main/main_window_style.h"

#include <wx/frame.h>

long MainWindowStyle(bool noBorder, bool alwaysTop) {
    long style = wxFRAME_NO_TASKBAR | wxTAB_TRAVERSAL | wxCLIP_CHILDREN;
    if (alwaysTop)
        style |= wxSTAY_ON_TOP;
    if (noBorder)
        style |= wxBORDER_NONE;
    else
        style |= wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER;
    return style;
}
