#include "version_check.h"

#include "base/quote_format.h"
#include "market/endpoints.h"
#include "market/http_get.h"
#include "store/settings.h"
#include "ui/logic/market_settings.h"

namespace {

// "1.0.1.4" reads as 1014; text that is not a number reads as 0.
int VersionNumber(wxString text) {
    text.Replace(".", "");
    return ParseLeadingInt(text);
}

} // namespace

VersionCheckResult CheckVersion(long timeoutMs) {
    try {
        wxString answer;
        if (!HttpGet(MakerHost(), "/other/service.aspx?type=version", NetworkOptionsOf(Settings::Instance()),
                     answer, timeoutMs)
                 .empty())
            return VersionCheckResult::GoOn;
        // "display text;version number[;...]"
        const int first = answer.Find(';');
        if (first == wxNOT_FOUND)
            return VersionCheckResult::GoOn;
        const wxString latestText = answer.Left(first);
        wxString latestNumber = answer.Mid(first + 1);
        const int second = latestNumber.Find(';');
        if (second != wxNOT_FOUND)
            latestNumber.Truncate(second);

        Settings& settings = Settings::Instance();
        settings.SetLatestVersion(latestText);
        if (VersionNumber(settings.GetVersion()) < VersionNumber(latestNumber))
            return VersionCheckResult::Outdated;
    } catch (...) {
    }
    return VersionCheckResult::GoOn;
}

wxString DownloadPageUrl() {
    return "http://" + MakerHost() + "/stocktool.html";
}
