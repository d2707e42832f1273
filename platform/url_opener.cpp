#include "platform/url_opener.h"

#include <wx/utils.h>

namespace {

class BrowserOpener : public UrlOpener {
public:
    bool Open(const wxString& url) override {
        // Only plain web addresses go to the browser.
        if (!url.StartsWith("http://") && !url.StartsWith("https://"))
            return false;
        return wxLaunchDefaultBrowser(url);
    }
};

std::unique_ptr<UrlOpener>& Slot() {
    static std::unique_ptr<UrlOpener> opener = std::make_unique<BrowserOpener>();
    return opener;
}

} // namespace

UrlOpener& GetUrlOpener() {
    return *Slot();
}

void SetUrlOpener(std::unique_ptr<UrlOpener> opener) {
    Slot() = opener ? std::move(opener) : std::make_unique<BrowserOpener>();
}

bool OpenUrl(const wxString& url) {
    return GetUrlOpener().Open(url);
}
