#include "ui/main/form_main.h"

#include "app/settings.h"
#include "ui/main/app_icon.h"

FormMain::FormMain(const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : FrameMain(nullptr, wxID_ANY, title, pos, size, style) {
    SetIcon(AppIcon());
}

void FormMain::OnClose(wxCloseEvent& event) {
    closing_ = true;
    const wxRect r = GetRect();
    Settings& settings = Settings::Instance();
    MainWindowLayout layout;
    layout.height = r.height;
    layout.width = r.width;
    layout.x = r.x;
    layout.y = r.y;
    layout.codeWidth = settings.GetCodeWidth();
    layout.nameWidth = settings.GetNameWidth();
    layout.priceWidth = settings.GetPriceWidth();
    layout.percWidth = settings.GetPercWidth();
    settings.SaveMainWindowLayout(layout);
    event.Skip(); // the frame is destroyed and the program ends
}
