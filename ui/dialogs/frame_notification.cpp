/*
 * Builds the alert settings dialog in its constructor, from top to bottom: the quote summary, a
 * notebook held in a padded panel, and the centred apply/OK/cancel row. Two local lambdas do most
 * of the work: addPage makes a page whose sizer opens with a stretch spacer, and addRow fills slot
 * i of m_checks and m_values and appends a check, number field and unit label to a page. The cost
 * page gets an extra row for the cost figure and its setup button before its two condition rows.
 * Sizing and centring come after the sizer is set, and events are bound only once every control
 * exists.
 */
#include "ui/dialogs/frame_notification.h"

#include "base/ui_text.h"
#include "ui/dialogs/bell_icon.h"
#include "ui/dialogs/number_text_ctrl.h"
#include "ui/dialogs/stock_info_group.h"
#include "ui/logic/ui_texts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// Parallel to kUnits, m_checks and m_values: entry i labels row i, so reordering one of them
// without the others mislabels a row.
const char* const kLabels[FrameNotification::kRows] = {"股价超过", "股价等于", "股价低于", "涨幅超过",
                                                       "跌幅超过", "盈利超过", "损失超过"};
const char* const kUnits[FrameNotification::kRows] = {"元", "元", "元", "%", "%", "%", "%"};

} // namespace

FrameNotification::FrameNotification(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style)
    : FrameDialog(parent, id, title, pos, size, style) {
    SetIcon(BellIcon());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_stockInfo = new StockInfoGroup(this);
    sizer->Add(m_stockInfo, 0, wxEXPAND);

    auto* bookPanel = new wxPanel(this, wxID_ANY);
    auto* bookSizer = new wxBoxSizer(wxVERTICAL);
    m_notebook = new wxNotebook(bookPanel, wxID_ANY);
    // Each page: its rows centred vertically between two stretchable spaces.
    auto addPage = [this](const char* name) {
        auto* page = new wxPanel(m_notebook, wxID_ANY);
        auto* pageSizer = new wxBoxSizer(wxVERTICAL);
        // This opening spacer and the closing one added after all rows keep each page's rows
        // centred vertically.
        pageSizer->AddStretchSpacer();
        page->SetSizer(pageSizer);
        m_notebook->AddPage(page, T(name));
        return page;
    };
    auto addRow = [this](wxPanel* page, int index) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        // Writes slot index of both arrays; the Bind calls below dereference all seven check
        // slots, so every index must reach this lambda once.
        m_checks[index] = new wxCheckBox(page, wxID_ANY, T(kLabels[index]));
        row->Add(m_checks[index], 0, wxALL | wxALIGN_CENTER_VERTICAL, kPadding);
        m_values[index] = new NumberTextCtrl(page);
        row->Add(m_values[index], 0, wxALL | wxALIGN_CENTER_VERTICAL, kPadding);
        row->Add(new wxStaticText(page, wxID_ANY, T(kUnits[index])), 0, wxALL | wxALIGN_CENTER_VERTICAL,
                 kPadding);
        page->GetSizer()->Add(row, 0, wxALIGN_CENTER_HORIZONTAL);
    };
    wxPanel* pricePage = addPage("价格预警");
    // The three ranges, 0 to 2, 3 to 4 and 5 to 6, cover every row index exactly once.
    for (int i = 0; i < 3; ++i)
        addRow(pricePage, i);
    wxPanel* changePage = addPage("涨幅预警");
    for (int i = 3; i < 5; ++i)
        addRow(changePage, i);
    m_costPage = addPage("成本预警");
    auto* costRow = new wxBoxSizer(wxHORIZONTAL);
    costRow->Add(new wxStaticText(m_costPage, wxID_ANY, T(kCostLabel)), 0, wxALL | wxALIGN_CENTER_VERTICAL,
                 kPadding);
    // This literal stays the label's text until it is set elsewhere, and it is the text the layout
    // measures now.
    m_costInfo = new wxStaticText(m_costPage, wxID_ANY, "CostInfo");
    costRow->Add(m_costInfo, 0, wxALL | wxALIGN_CENTER_VERTICAL, kPadding);
    // An empty label that only adds its padding between the cost figure and the setup button.
    costRow->Add(new wxStaticText(m_costPage, wxID_ANY, wxEmptyString), 0, wxALL | wxALIGN_CENTER_VERTICAL,
                 kPadding);
    m_costSetupButton = new wxButton(m_costPage, wxID_ANY, T("成本设置"));
    costRow->Add(m_costSetupButton, 0, wxALL | wxALIGN_CENTER_VERTICAL, kPadding);
    m_costPage->GetSizer()->Add(costRow, 0, wxALIGN_CENTER_HORIZONTAL);
    for (int i = 5; i < 7; ++i)
        addRow(m_costPage, i);
    // Closing spacers, added last so that every row, the cost row included, sits above them.
    for (wxPanel* page : {pricePage, changePage, m_costPage})
        page->GetSizer()->AddStretchSpacer();
    m_notebook->SetSelection(0);
    bookSizer->Add(m_notebook, 1, wxALL | wxEXPAND, kPadding);
    bookPanel->SetSizer(bookSizer);
    sizer->Add(bookPanel, 1, wxEXPAND);

    m_applyButton = new wxButton(this, wxID_ANY, T(kApplyText));
    m_okButton = new wxButton(this, wxID_ANY, T(kOkText));
    m_cancelButton = new wxButton(this, wxID_ANY, T(kCancelText));
    sizer->Add(CentredButtonRow({m_applyButton, m_okButton, m_cancelButton}), 0, wxEXPAND);
    SetSizer(sizer);
    // GrowToFit reads the best size from the sizer just set, Layout then places controls in the
    // grown size, and centring uses that final size.
    GrowToFit();
    Layout();
    CentreOnParent(wxBOTH);

    // Binding through member pointers to virtual methods calls a subclass's override; the defaults
    // only skip the event.
    Bind(wxEVT_INIT_DIALOG, &FrameNotification::OnInitDialog, this);
    m_checks[0]->Bind(wxEVT_CHECKBOX, &FrameNotification::OnPriceAboveCheck, this);
    m_checks[1]->Bind(wxEVT_CHECKBOX, &FrameNotification::OnPriceEqualsCheck, this);
    m_checks[2]->Bind(wxEVT_CHECKBOX, &FrameNotification::OnPriceBelowCheck, this);
    m_checks[3]->Bind(wxEVT_CHECKBOX, &FrameNotification::OnRiseAboveCheck, this);
    m_checks[4]->Bind(wxEVT_CHECKBOX, &FrameNotification::OnFallAboveCheck, this);
    m_costSetupButton->Bind(wxEVT_BUTTON, &FrameNotification::OnCostSetupClick, this);
    m_checks[5]->Bind(wxEVT_CHECKBOX, &FrameNotification::OnProfitAboveCheck, this);
    m_checks[6]->Bind(wxEVT_CHECKBOX, &FrameNotification::OnLossAboveCheck, this);
    m_applyButton->Bind(wxEVT_BUTTON, &FrameNotification::OnApplyClick, this);
    m_okButton->Bind(wxEVT_BUTTON, &FrameNotification::OnOkClick, this);
    m_cancelButton->Bind(wxEVT_BUTTON, &FrameNotification::OnCancelClick, this);
}
