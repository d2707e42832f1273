#include "ui/logic/about_text.h"

#include "base/ui_text.h"
#include "ui/logic/list_commands.h"

#ifndef TICKORA_MAKER_EMAIL
#define TICKORA_MAKER_EMAIL "feedback@tickora-maker.invalid"
#endif

wxString AboutVersionText(const wxString& version) {
    return T("当前版本: ") + version + " (2014-01-16)";
}

wxString LatestVersionText(const wxString& latest) {
    return latest.empty() ? wxString("--") : latest;
}

wxString MakerHomeUrl() {
    return MakerPageUrl("/");
}

wxString MakerToolPageUrl() {
    return MakerPageUrl("/stocktool.html");
}

wxString FeedbackAddress() {
    return wxString::FromUTF8(TICKORA_MAKER_EMAIL);
}

wxString FeedbackText() {
    return T("有任何问题或建议,请联系") + FeedbackAddress();
}
