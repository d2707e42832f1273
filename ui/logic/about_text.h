#pragma once

#include <wx/string.h>

// The texts and addresses the About dialog shows.

// "当前版本: " + version + " (2014-01-16)".
wxString AboutVersionText(const wxString& version);
// The latest version announced at start-up, or "--" when none is known.
wxString LatestVersionText(const wxString& latest);
// The maker's home page and the program's page on the maker's site.
wxString MakerHomeUrl();
wxString MakerToolPageUrl();
// The maker's feedback address, fixed when the program is built.
wxString FeedbackAddress();
// "有任何问题或建议,请联系" followed by the feedback address.
wxString FeedbackText();
