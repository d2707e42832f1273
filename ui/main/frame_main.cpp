#include "ui/main/frame_main.h"

#include <wx/panel.h>
#include <wx/sizer.h>

FrameMain::FrameMain(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {
    SetSizeHints(wxSize(150, 150), wxDefaultSize);
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    m_mainPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    frameSizer->Add(m_mainPanel, 1, wxEXPAND, 0);
    SetSizer(frameSizer);
    Layout();
    Centre(wxBOTH);
    SetPosition(pos);

    Bind(wxEVT_CLOSE_WINDOW, &FrameMain::OnClose, this);
}
