// The floor of the footprint benchmark: a plain wx/GTK frame with the main window's list (same
// columns, 50 filled rows) and bottom bar, and nothing else: no timers, no network, no settings.
//   bench/bare_frame [ROWS]
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/hyperlink.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstdlib>

class BareApp : public wxApp {
public:
    bool OnInit() override {
        const int rows = argc > 1 ? std::atoi(argv[1].mb_str()) : 50;
        const long style = wxFRAME_NO_TASKBAR | wxTAB_TRAVERSAL | wxCLIP_CHILDREN | wxSTAY_ON_TOP |
                           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER;
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Tickora", wxPoint(100, 100), wxSize(280, 500), style);
        auto* panel = new wxPanel(frame);
        auto* panelSizer = new wxBoxSizer(wxVERTICAL);
        auto* list = new wxListCtrl(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_NONE);
        const char* const headers[] = {"hide", "代码", "简称", "价格", "涨幅%"};
        for (int i = 0; i < 5; ++i)
            list->InsertColumn(i, wxString::FromUTF8(headers[i]));
        list->SetColumnWidth(0, 0);
        for (int i = 0; i < rows; ++i) {
            const long row = list->InsertItem(i, wxString::Format("sh%06d", 603000 + i));
            list->SetItem(row, 1, wxString::Format("%06d", 603000 + i));
            list->SetItem(row, 2, wxString::FromUTF8("模拟") + wxString::Format("%d", i));
            list->SetItem(row, 3, "12.34");
            list->SetItem(row, 4, "0.56");
            list->SetItemTextColour(row, i % 2 ? *wxRED : *wxBLUE);
        }
        list->SetBackgroundColour(wxColour(232, 234, 191));
        panelSizer->Add(list, 1, wxEXPAND);
        auto* bar = new wxPanel(panel);
        bar->SetMinSize(wxSize(-1, 30));
        auto* barSizer = new wxBoxSizer(wxHORIZONTAL);
        barSizer->Add(new wxHyperlinkCtrl(bar, wxID_ANY, wxString::FromUTF8("设置"), wxEmptyString), 0, wxALL,
                      5);
        barSizer->AddStretchSpacer(1);
        barSizer->Add(new wxStaticText(bar, wxID_ANY, wxString::FromUTF8("刷新时间: 00:00:00 ")), 0, wxALL,
                      5);
        bar->SetSizer(barSizer);
        panelSizer->Add(bar, 0, wxEXPAND);
        panel->SetSizer(panelSizer);
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(BareApp);
