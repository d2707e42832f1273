/*
 * Turns the current settings into what the market layer needs, and writes a refresh's answer back
 * into them. NetworkOptionsOf supplies the network part of MakeRefreshRequest's request.
 * FollowAnsweredCodes is the step after a refresh and checks the version carried in the answer
 * before changing the list.
 */
#include "ui/logic/market_settings.h"

HttpNetworkOptions NetworkOptionsOf(const Settings& settings) {
    HttpNetworkOptions o;
    o.directCall = settings.GetDirectCall();
    o.autoProxy = settings.GetAutoProxy();
    o.proxyServer = settings.GetProxyServer().ToStdString(wxConvUTF8);
    o.proxyPort = settings.GetProxyPort().ToStdString(wxConvUTF8);
    o.proxyUser = settings.GetProxyUser().ToStdString(wxConvUTF8);
    o.proxyPassword = settings.GetProxyPassword().ToStdString(wxConvUTF8);
    return o;
}

RefreshRequest MakeRefreshRequest(Settings& settings) {
    RefreshRequest request;
    request.source = settings.GetQuoteSource();
    request.fallbacks = FallbackSources(request.source);
    // Text and version come from one snapshot, so they describe the same state of the list.
    const WatchListSnapshot list = settings.GetWatchListSnapshot();
    request.watchList = list.text;
    request.watchListVersion = list.version;
    request.network = NetworkOptionsOf(settings);
    return request;
}

// When the answer names no list, the settings are not touched and the result is false.
bool FollowAnsweredCodes(Settings& settings, const RefreshAnswer& answer) {
    const std::optional<wxString> list = AnsweredWatchList(answer);
    return list && settings.SetWatchListIfUnchanged(*list, answer.watchListVersion);
}
