#pragma once

#include <string>

// The user's folders, as UTF-8 paths without a trailing separator.
// Linux: the XDG base-directory and user-dirs rules. Windows: the shell's known folders.
std::string HomeFolder();       // $HOME; Windows: the profile folder
std::string ConfigFolder();     // $XDG_CONFIG_HOME, else ~/.config; Windows: the roaming AppData folder
std::string DocumentsFolder();  // XDG_DOCUMENTS_DIR from user-dirs.dirs, else ~/Documents; Windows:
                                // the Documents known folder
std::string ExecutablePath();   // the running program's full path; empty when it cannot be read
std::string ExecutableFolder(); // the folder of the running program (/proc/self/exe; Windows: the
                                // module's file name)
