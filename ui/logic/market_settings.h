#pragma once

#include "market/http_get.h"
#include "market/refresh_request.h"
#include "store/settings.h"

// What the market layer is given from the settings, read on the GUI thread: the network options
// of every request, the request of a refresh, and the watch-list step after a refresh.

// The five Network settings as request options.
HttpNetworkOptions NetworkOptionsOf(const Settings& settings);

// A refresh as the settings ask for it now: the chosen source with the others as fallbacks, a
// snapshot of the watch list with its version, and the network options.
RefreshRequest MakeRefreshRequest(Settings& settings);

// After a refresh, on the GUI thread: the watch list follows the codes the answer named
// (AnsweredWatchList), but only while it is still the list the request was built from and while
// the settings file is written (Settings::SetWatchListIfUnchanged). True when the list now holds
// those codes.
bool FollowAnsweredCodes(Settings& settings, const RefreshAnswer& answer);
