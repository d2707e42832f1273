#include "ui/dialogs/frame_about.h"

#include "base/ui_text.h"
#include "ui/logic/about_text.h"
#include "ui/logic/ui_texts.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace {

const int kGap = 6;
const int kFeedbackWidth = 260;

} // namespace

FrameAbout::FrameAbout(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                       const wxSize& size, long style)
    : FrameDialog(parent, id, title, pos, size, style) {
    m_logoBitmap = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(32, 32));
    m_nameText = new wxStaticText(this, wxID_ANY, "Tickora");
    wxFont nameFont = m_nameText->GetFont();
    nameFont.SetPointSize(12);
    nameFont.SetWeight(wxFONTWEIGHT_BOLD);
    m_nameText->SetFont(nameFont);
    m_nameText->SetForegroundColour(wxColour(46, 46, 46));
    m_versionText = new wxStaticText(this, wxID_ANY, T(kVersionLabel));

    m_makerLink = new wxHyperlinkCtrl(this, wxID_ANY, "Velmora", MakerHomeUrl());
    m_toolPageLink = new wxHyperlinkCtrl(this, wxID_ANY, "Tickora", MakerToolPageUrl());
    m_latestVersionText = new wxStaticText(this, wxID_ANY, "--");
    m_feedbackText = new wxStaticText(this, wxID_ANY, FeedbackText());
    // The address goes to its own line when the whole text is wider than the dialog leaves for it.
    if (m_feedbackText->GetTextExtent(FeedbackText()).GetWidth() > kFeedbackWidth)
        m_feedbackText->SetLabel(T(kFeedbackLead) + "\n" + FeedbackAddress());
    m_closeButton = new wxButton(this, wxID_ANY, T(kCloseText));
    // Named for what they show, so that tests can find them.
    m_logoBitmap->SetName("Logo");
    m_nameText->SetName("Name");
    m_versionText->SetName("Version");
    m_makerLink->SetName("Maker");
    m_toolPageLink->SetName("ToolPage");
    m_latestVersionText->SetName("LatestVersion");
    m_feedbackText->SetName("Feedback");

    auto* nameAndVersion = new wxBoxSizer(wxVERTICAL);
    nameAndVersion->Add(m_nameText, 0, wxBOTTOM, 2);
    nameAndVersion->Add(m_versionText, 0);
    auto* head = new wxBoxSizer(wxHORIZONTAL);
    head->Add(m_logoBitmap, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kGap * 2);
    head->Add(nameAndVersion, 0, wxALIGN_CENTER_VERTICAL);

    auto* facts = new wxFlexGridSizer(2, kGap, kGap);
    facts->Add(new wxStaticText(this, wxID_ANY, T("开发者:")), 0, wxALIGN_CENTER_VERTICAL);
    facts->Add(m_makerLink, 0, wxALIGN_CENTER_VERTICAL);
    facts->Add(new wxStaticText(this, wxID_ANY, T("官方网址:")), 0, wxALIGN_CENTER_VERTICAL);
    facts->Add(m_toolPageLink, 0, wxALIGN_CENTER_VERTICAL);
    facts->Add(new wxStaticText(this, wxID_ANY, T("最新版本:")), 0, wxALIGN_CENTER_VERTICAL);
    facts->Add(m_latestVersionText, 0, wxALIGN_CENTER_VERTICAL);
    facts->Add(new wxStaticText(this, wxID_ANY, T("问题反馈:")), 0);
    facts->Add(m_feedbackText, 0);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(head, 0, wxALL, kGap * 2);
    top->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, kGap * 2);
    top->Add(facts, 0, wxALL, kGap * 2);
    top->AddStretchSpacer();
    top->Add(m_closeButton, 0, wxALIGN_RIGHT | wxALL, kGap * 2);
    SetSizer(top);
    Layout();
    CentreOnScreen();

    Bind(wxEVT_INIT_DIALOG, &FrameAbout::OnInitDialog, this);
    m_closeButton->Bind(wxEVT_BUTTON, &FrameAbout::OnCloseClick, this);
    m_makerLink->Bind(wxEVT_HYPERLINK, &FrameAbout::OnSiteLinkClick, this);
    m_toolPageLink->Bind(wxEVT_HYPERLINK, &FrameAbout::OnSiteLinkClick, this);
}

FrameAbout::~FrameAbout() = default;
