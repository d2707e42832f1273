#pragma once

class FormMain;
class wxKeyEvent;

// The application-wide shortcuts (MoveUp, MoveDown, Add, Delete of the Shortcut settings) for a
// key-down no window handled: runs the matching command of the main window, otherwise lets the
// event go on.
void HandleAppShortcut(wxKeyEvent& event, FormMain* mainWindow);
