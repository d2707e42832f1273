#include "market/refresh_status.h"

wxString QuoteSourceShortName(QuoteSource source) {
    switch (source) {
    case QuoteSourceNetease:
        return wxString::FromUTF8("网易");
    case QuoteSourceTencent:
        return wxString::FromUTF8("腾讯");
    default:
        return wxString::FromUTF8("新浪");
    }
}

wxString RefreshStatusText(const wxDateTime& time, std::optional<QuoteSource> fallback, bool marketClosed) {
    wxString text = wxString::Format(wxString::FromUTF8("刷新时间: %02d:%02d:%02d"), time.GetHour(),
                                     time.GetMinute(), time.GetSecond());
    if (marketClosed)
        text += wxString::FromUTF8(" 今日休市");
    if (fallback)
        text += " [" + QuoteSourceShortName(*fallback) + "]";
    return text;
}
