#pragma once

#include <string>

// The user's folders as the XDG base-directory and user-dirs rules give them.
std::string HomeFolder();
std::string ConfigFolder();     // $XDG_CONFIG_HOME, else ~/.config
std::string DocumentsFolder();  // XDG_DOCUMENTS_DIR from user-dirs.dirs, else ~/Documents
std::string ExecutableFolder(); // the folder of /proc/self/exe, no trailing '/'
