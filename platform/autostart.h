#pragma once

#include <string>

// Starting with the desktop session: the XDG autostart entry
// $XDG_CONFIG_HOME/autostart/Tickora.desktop (~/.config/autostart by default).

std::string AutostartEntryPath();

// On: writes the entry for the running executable (/proc/self/exe), creating the folder when
// missing; true only when the file was written. Off: removes the entry; always true.
bool SetAutoRun(bool on);
