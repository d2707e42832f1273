#include "platform/nested_loops.h"

#include <windows.h>

namespace {

BOOL CALLBACK CancelDialog(HWND window, LPARAM) {
    // The system's message boxes, task dialogs and file dialogs are of the dialog class; the
    // toolkit's own dialogs are not. Cancel is what Escape would do; a box without it stays.
    wchar_t name[16] = {};
    if (IsWindowVisible(window) && GetClassNameW(window, name, 16) > 0 && lstrcmpW(name, L"#32770") == 0)
        PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return TRUE;
}

} // namespace

void CancelSystemLoops() {
    // A menu's tracking loop belongs to this thread.
    EndMenu();
    EnumThreadWindows(GetCurrentThreadId(), CancelDialog, 0);
}
