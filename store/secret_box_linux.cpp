#include "store/secret_box.h"

#include "platform/user_folders.h"

#include <sodium.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool ReadKey(const std::string& path, unsigned char* key) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ssize_t n = ::read(fd, key, crypto_secretbox_KEYBYTES);
    ::close(fd);
    return n == static_cast<ssize_t>(crypto_secretbox_KEYBYTES);
}

// Creates the folder and every missing parent (a fresh account may have no ~/.config yet).
void MakeFolders(const std::string& folder) {
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        ::mkdir(folder.substr(0, slash).c_str(), 0700); // an existing folder is fine
        if (slash == std::string::npos)
            break;
    }
}

bool MakeKey(const std::string& path, unsigned char* key) {
    MakeFolders(path.substr(0, path.find_last_of('/')));
    randombytes_buf(key, crypto_secretbox_KEYBYTES);
    // O_EXCL: if another process made a key meanwhile, use that one.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST && ReadKey(path, key);
    bool ok = ::write(fd, key, crypto_secretbox_KEYBYTES) == static_cast<ssize_t>(crypto_secretbox_KEYBYTES);
    ok = ::fsync(fd) == 0 && ok;
    ::close(fd);
    if (!ok)
        ::unlink(path.c_str());
    return ok;
}

std::string Utf8(const wxString& s) {
    const wxScopedCharBuffer b = s.utf8_str();
    return std::string(b.data(), b.length());
}

} // namespace

std::string SecretKeyPath() {
    return ConfigFolder() + "/tickora/secret.key";
}

std::optional<wxString> ProtectSecret(const wxString& clear) {
    if (!SodiumReady())
        return std::nullopt;
    unsigned char key[crypto_secretbox_KEYBYTES];
    const std::string path = SecretKeyPath();
    if (!ReadKey(path, key) && !MakeKey(path, key))
        return std::nullopt;
    const std::string message = Utf8(clear);
    std::vector<unsigned char> out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size());
    randombytes_buf(out.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(message.data()), message.size(), out.data(),
                          key);
    sodium_memzero(key, sizeof key);
    std::vector<char> b64(sodium_base64_ENCODED_LEN(out.size(), sodium_base64_VARIANT_ORIGINAL));
    sodium_bin2base64(b64.data(), b64.size(), out.data(), out.size(), sodium_base64_VARIANT_ORIGINAL);
    return wxString::FromAscii(b64.data());
}

std::optional<wxString> UnprotectSecret(const wxString& stored) {
    if (stored.empty() || !SodiumReady())
        return std::nullopt;
    const std::string text = Utf8(stored);
    std::vector<unsigned char> bin(text.size());
    size_t binLen = 0;
    if (sodium_base642bin(bin.data(), bin.size(), text.data(), text.size(), nullptr, &binLen, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        binLen < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return std::nullopt;
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!ReadKey(SecretKeyPath(), key))
        return std::nullopt;
    std::vector<unsigned char> clear(binLen - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES + 1);
    const bool opened =
        crypto_secretbox_open_easy(clear.data(), bin.data() + crypto_secretbox_NONCEBYTES,
                                   binLen - crypto_secretbox_NONCEBYTES, bin.data(), key) == 0;
    sodium_memzero(key, sizeof key);
    if (!opened)
        return std::nullopt;
    return wxString::FromUTF8(reinterpret_cast<const char*>(clear.data()), clear.size() - 1);
}
