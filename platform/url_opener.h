#pragma once

#include <wx/string.h>

#include <memory>

// Opens web pages in the user's browser. Tests substitute a recorder.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool Open(const wxString& url) = 0;
};

// The opener in use (the browser by default: xdg-open, never a shell command line).
UrlOpener& GetUrlOpener();
// Replaces the opener; nullptr restores the browser.
void SetUrlOpener(std::unique_ptr<UrlOpener> opener);
// Shorthand for GetUrlOpener().Open(url).
bool OpenUrl(const wxString& url);
