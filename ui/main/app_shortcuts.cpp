#include "ui/main/app_shortcuts.h"

#include "store/settings.h"
#include "ui/logic/list_commands.h"
#include "ui/main/form_main.h"

#include <wx/event.h>

void HandleAppShortcut(wxKeyEvent& event, FormMain* mainWindow) {
    if (!mainWindow) {
        event.Skip();
        return;
    }
    Settings& s = Settings::Instance();
    const ShortcutTexts texts{s.GetMoveUp(), s.GetMoveDown(), s.GetAdd(), s.GetDelete()};
    // The toolkit's modifier bits are the ones the settings store: Alt 1, Ctrl 2, Shift 4, Win 8.
    switch (MatchShortcutCommand(texts, event.GetModifiers(), event.GetKeyCode())) {
    case ShortcutCommand::MoveUp:
        mainWindow->MoveSelectedStock(-1);
        break;
    case ShortcutCommand::MoveDown:
        mainWindow->MoveSelectedStock(1);
        break;
    case ShortcutCommand::Add:
        mainWindow->AddStocksCommand();
        break;
    case ShortcutCommand::Delete:
        mainWindow->DeleteSelectedStock();
        break;
    case ShortcutCommand::None:
        event.Skip();
        break;
    }
}
