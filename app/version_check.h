#pragma once

#include <wx/string.h>

enum class VersionCheckResult { GoOn, Outdated };

// The check runs before the main window shows: a maker host that does not answer may hold
// start-up back this long at most, not the whole limit of a quote fetch.
constexpr long kVersionCheckTimeoutMs = 3000;

// Asks the maker's version service for the latest version and stores its display text as
// LatestVersion. Outdated only when the service names a higher version number than this
// program's; every failure, a time-out included, lets start-up go on.
VersionCheckResult CheckVersion(long timeoutMs = kVersionCheckTimeoutMs);

// The maker's download page, opened when the program is outdated.
wxString DownloadPageUrl();
