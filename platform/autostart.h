#pragma once

#include <string>

// Starting with the desktop session. Linux: the XDG autostart entry
// $XDG_CONFIG_HOME/autostart/Tickora.desktop (~/.config/autostart by default). Windows: the value
// "Tickora" under HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run, holding the
// executable's quoted path.

// Where the entry lives: the desktop file's path, or the Run key's path with the value's name.
std::string AutostartEntryPath();

// On: writes the entry for the running executable, creating the folder when missing (Linux); true
// only when the entry was written. Off: removes the entry; true when it is gone or was never there,
// false when it could not be removed.
bool SetAutoRun(bool on);
