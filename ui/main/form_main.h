#pragma once

#include "ui/main/frame_main.h"

// The main window's logic.
class FormMain : public FrameMain {
public:
    FormMain(const wxString& title, const wxPoint& pos, const wxSize& size, long style);

private:
    void OnClose(wxCloseEvent& event) override;

    bool closing_ = false;
};
