#pragma once

#include "ui/dialogs/frame_about.h"

// The About dialog: version, latest announced version, the maker's links. "关闭" ends it with 0.
class FormAbout : public FrameAbout {
public:
    explicit FormAbout(wxWindow* parent);

private:
    void OnInitDialog(wxInitDialogEvent& event) override;
    void OnCloseClick(wxCommandEvent& event) override;
    void OnSiteLinkClick(wxHyperlinkEvent& event) override;
};
