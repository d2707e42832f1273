#include "store/settings_paths.h"

#include "platform/user_folders.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

bool IsFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates the folder and any missing parents (a fresh account may have no Documents yet).
bool MakeFolders(const std::string& path) {
    if (IsFolder(path))
        return true;
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (!IsFolder(part) && ::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    return IsFolder(path);
}

} // namespace

std::string ChooseSettingsFilePath(const std::string& executableFolder, const std::string& documentsFolder) {
    const std::string beside = executableFolder + "/Tickora.ini";
    if (IsFile(beside))
        return beside;
    if (!documentsFolder.empty()) {
        const std::string folder = documentsFolder + "/Velmora";
        if (MakeFolders(folder))
            return folder + "/Tickora.ini";
    }
    return beside;
}

std::string SettingsFilePath() {
    return ChooseSettingsFilePath(ExecutableFolder(), DocumentsFolder());
}
