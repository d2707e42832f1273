#include "ui/dialogs/frame_cost.h"

#include "base/ui_text.h"
#include "ui/dialogs/number_text_ctrl.h"
#include "ui/dialogs/stock_info_group.h"
#include "ui/logic/ui_texts.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

FrameCost::FrameCost(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style)
    : FrameDialog(parent, id, title, pos, size, style) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_stockInfo = new StockInfoGroup(this);
    sizer->Add(m_stockInfo, 0, wxEXPAND);

    auto* costPanel = new wxPanel(this, wxID_ANY);
    auto* costGroup = new wxStaticBoxSizer(wxHORIZONTAL, costPanel, T("成本"));
    wxStaticBox* box = costGroup->GetStaticBox();
    costGroup->Add(new wxStaticText(box, wxID_ANY, T("设置买入成本: ")), 0, wxALL | wxALIGN_CENTER_VERTICAL,
                   kPadding);
    m_costText = new NumberTextCtrl(box, wxSize(100, -1));
    costGroup->Add(m_costText, 0, wxALL, kPadding);
    auto* costSizer = new wxBoxSizer(wxVERTICAL);
    costSizer->Add(costGroup, 1, wxEXPAND);
    costPanel->SetSizer(costSizer);
    sizer->Add(costPanel, 0, wxEXPAND);

    sizer->AddStretchSpacer();
    m_deleteCostButton = new wxButton(this, wxID_ANY, T("删除成本"));
    m_setCostButton = new wxButton(this, wxID_ANY, T("设置成本"));
    m_closeButton = new wxButton(this, wxID_ANY, T(kCloseText));
    sizer->Add(CentredButtonRow({m_deleteCostButton, m_setCostButton, m_closeButton}), 0, wxEXPAND);
    SetSizer(sizer);
    GrowToFit();
    Layout();
    CentreOnParent(wxBOTH);

    Bind(wxEVT_INIT_DIALOG, &FrameCost::OnInitDialog, this);
    m_deleteCostButton->Bind(wxEVT_BUTTON, &FrameCost::OnDeleteCostClick, this);
    m_setCostButton->Bind(wxEVT_BUTTON, &FrameCost::OnSetCostClick, this);
    m_closeButton->Bind(wxEVT_BUTTON, &FrameCost::OnCloseClick, this);
}
