#include "store/settings_paths.h"

#include "platform/user_folders.h"
#include "store/file_io.h"

std::string ChooseSettingsFilePath(const std::string& executableFolder, const std::string& documentsFolder) {
    const std::string beside = JoinPath(executableFolder, "Tickora.ini");
    if (IsRegularFile(beside))
        return beside;
    if (!documentsFolder.empty()) {
        const std::string folder = JoinPath(documentsFolder, "Velmora");
        if (MakeFolders(folder))
            return JoinPath(folder, "Tickora.ini");
    }
    return beside;
}

std::string SettingsFilePath() {
    return ChooseSettingsFilePath(ExecutableFolder(), DocumentsFolder());
}
