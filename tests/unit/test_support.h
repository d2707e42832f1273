#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <random>

// The POSIX environment calls the tests use, for the Windows C runtime. _putenv_s changes the
// process environment too, which the program reads. An empty value removes a variable there.
inline int setenv(const char* name, const char* value, int overwrite) {
    if (!overwrite && std::getenv(name))
        return 0;
    return _putenv_s(name, value);
}
inline int unsetenv(const char* name) {
    return _putenv_s(name, "");
}
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

// A private temporary folder used as HOME and XDG folders for one test; removed afterwards.
class TempHome {
public:
    TempHome() {
#ifdef _WIN32
        // A new folder in the user's temporary folder (that of the Wine prefix under Wine).
        std::random_device random;
        const std::filesystem::path temp = std::filesystem::temp_directory_path();
        for (;;) {
            const std::filesystem::path dir = temp / ("tickora-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(dir)) {
                path_ = dir.string();
                break;
            }
        }
#else
        char tmpl[] = "/tmp/tickora-test-XXXXXX";
        path_ = mkdtemp(tmpl);
#endif
        saveEnv("HOME");
        saveEnv("XDG_CONFIG_HOME");
        setenv("HOME", path_.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (path_ + "/.config").c_str(), 1);
    }
    ~TempHome() {
        for (auto& [name, value] : saved_) {
            if (value.second)
                setenv(name.c_str(), value.first.c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& Path() const {
        return path_;
    }
    std::string File(const std::string& name) const {
        return path_ + "/" + name;
    }

    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
        std::ofstream(File(name), std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    void saveEnv(const char* name) {
        const char* v = std::getenv(name);
        saved_.emplace_back(name, std::make_pair(v ? std::string(v) : std::string(), v != nullptr));
    }
    std::string path_;
    std::vector<std::pair<std::string, std::pair<std::string, bool>>> saved_;
};
