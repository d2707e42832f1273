#pragma once

#include <wx/string.h>

enum class VersionCheckResult { GoOn, Outdated };

// Asks the maker's version service for the latest version and stores its display text as
// LatestVersion. Outdated only when the service names a higher version number than this
// program's; every failure lets start-up go on.
VersionCheckResult CheckVersion();

// The maker's download page, opened when the program is outdated.
wxString DownloadPageUrl();
