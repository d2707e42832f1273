#pragma once

#include <optional>
#include <string>

// Desktop Entry files (the session autostart entry) as the freedesktop.org rules want them.

// The value of an Exec key that starts the program at this path with no arguments: the path as
// one quoted argument (\ " ` $ escaped inside the quotes, % doubled), then the backslashes
// escaped once more as the key file's string rules require. Nothing when the path is not UTF-8
// or holds control characters, which a Desktop Entry line cannot carry safely.
std::optional<std::string> DesktopExecValue(const std::string& path);

// The whole autostart entry for the program at this path; nothing when DesktopExecValue has none.
std::optional<std::string> AutostartEntryText(const std::string& executablePath);
