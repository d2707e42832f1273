#pragma once

#include <wx/frame.h>

class wxPanel;

// Layout of the main window; one virtual handler per event, each letting the event continue.
class FrameMain : public wxFrame {
public:
    FrameMain(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
              long style);

protected:
    virtual void OnClose(wxCloseEvent& event) { event.Skip(); }

    wxPanel* m_mainPanel = nullptr;
};
