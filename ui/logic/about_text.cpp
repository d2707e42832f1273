/*
 * Builds the About dialog's texts. Labels pass through T, and both page addresses come from
 * MakerPageUrl with a path.
 */
#include "ui/logic/about_text.h"

#include "base/ui_text.h"
#include "ui/logic/list_commands.h"
#include "ui/logic/ui_texts.h"

#ifndef TICKORA_MAKER_EMAIL
#define TICKORA_MAKER_EMAIL "feedback@tickora-maker.invalid"
#endif

wxString AboutVersionText(const wxString& version) {
    return T(kVersionLabel) + version + " (2014-01-16)";
}

wxString LatestVersionText(const wxString& latest) {
    // An empty latest version shows as "--".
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
    return T(kFeedbackLead) + FeedbackAddress();
}
