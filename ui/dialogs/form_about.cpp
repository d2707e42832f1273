#include "ui/dialogs/form_about.h"

#include "base/ui_text.h"
#include "platform/url_opener.h"
#include "store/settings.h"
#include "ui/common/app_icon.h"
#include "ui/logic/about_text.h"

#include <wx/image.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

FormAbout::FormAbout(wxWindow* parent)
    : FrameAbout(parent, wxID_ANY, T("Tickora -- 关于"), wxDefaultPosition, wxSize(380, 300)) {
    CentreOnScreen();
}

void FormAbout::OnInitDialog(wxInitDialogEvent& event) {
    const Settings& s = Settings::Instance();
    m_versionText->SetLabel(AboutVersionText(s.GetVersion()));
    wxBitmap logo = ResourceBitmap("ICON_LOGO");
    if (logo.IsOk() && logo.GetSize() != wxSize(32, 32))
        logo = wxBitmap(logo.ConvertToImage().Scale(32, 32, wxIMAGE_QUALITY_HIGH));
    m_logoBitmap->SetBitmap(logo);
    m_latestVersionText->SetLabel(LatestVersionText(s.GetLatestVersion()));
    Layout();
    event.Skip();
}

void FormAbout::OnCloseClick(wxCommandEvent&) {
    Finish(0);
}

void FormAbout::OnSiteLinkClick(wxHyperlinkEvent& event) {
    OpenUrl(event.GetURL()); // through the program's opener, never a shell
}
