#pragma once

#include "ui/dialogs/frame_dialog.h"

#include <wx/hyperlink.h>

class wxButton;
class wxStaticBitmap;
class wxStaticText;

// Layout of the About dialog: logo and name, version, the maker's links, the latest version,
// the feedback address and "关闭". One virtual handler per event, each letting it continue.
class FrameAbout : public FrameDialog {
public:
    FrameAbout(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
               long style = wxDEFAULT_DIALOG_STYLE);
    ~FrameAbout() override;

protected:
    virtual void OnInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    virtual void OnCloseClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSiteLinkClick(wxHyperlinkEvent& event) { event.Skip(); }

    wxStaticBitmap* m_logoBitmap = nullptr;
    wxStaticText* m_nameText = nullptr;
    wxStaticText* m_versionText = nullptr;
    wxHyperlinkCtrl* m_makerLink = nullptr;
    wxHyperlinkCtrl* m_toolPageLink = nullptr;
    wxStaticText* m_latestVersionText = nullptr;
    wxStaticText* m_feedbackText = nullptr;
    wxButton* m_closeButton = nullptr;
};
