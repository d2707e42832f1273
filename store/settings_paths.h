#pragma once

#include <string>

// Where the settings file lives: beside the executable when a file exists there, else in
// Documents/Velmora (created), else beside the executable even though it does not exist yet.
std::string SettingsFilePath();
// The same rule with the folders given (for tests).
std::string ChooseSettingsFilePath(const std::string& executableFolder, const std::string& documentsFolder);
