// The main window's menus and the stock commands they run.
#include "base/ui_text.h"
#include "platform/nested_loops.h"
#include "platform/popup_menu.h"
#include "platform/url_opener.h"
#include "store/settings.h"
#include "ui/common/app_icon.h"
#include "ui/dialogs/form_about.h"
#include "ui/dialogs/form_add_stock.h"
#include "ui/dialogs/form_option.h"
#include "ui/logic/ui_texts.h"
#include "ui/main/form_detail.h"
#include "ui/main/form_main.h"
#include "ui/main/watch_list_transfer_dialogs.h"

#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>

namespace {

enum MenuId {
    kDetails = wxID_HIGHEST + 100,
    kCost,
    kAlert,
    kAdd,
    kDelete,
    kMoveTop,
    kMoveUp,
    kMoveDown,
    kMoveBottom,
    kLinkSina,
    kLinkNetease,
    kLinkSohu,
    kLinkHexun,
    kLinkStockstar,
    kOptions,
    kRefresh,
    kNews,
    kNewIssues,
    kImportStocks,
    kExportStocks,
    kAbout,
    kExit,
};

wxMenuItem* AddItem(wxMenu* menu, int id, const char* label, const char* icon = nullptr) {
    auto* item = new wxMenuItem(menu, id, T(label));
    if (icon)
        item->SetBitmap(ResourceBitmap(icon));
    return menu->Append(item);
}

const wxString kAddHint = T(kAddStockHint);

// The options dialog for one modal run, on the given page; its result is not needed.
void ShowOptionsDialog(wxWindow* parent, int page) {
    FormOption dialog(parent, page, T(kSettingsText), wxSize(500, 400));
    dialog.ShowModal();
}

} // namespace

void FormMain::BuildMenus() {
    listMenu_ = std::make_unique<wxMenu>();
    wxMenu* m = listMenu_.get();
    AddItem(m, kDetails, "详细信息...");
    m->AppendSeparator();
    AddItem(m, kCost, "成本设置...");
    AddItem(m, kAlert, "预警设置...", "MENU_ALERT");
    m->AppendSeparator();
    AddItem(m, kAdd, "添加股票...");
    AddItem(m, kDelete, "删除股票...");
    m->AppendSeparator();
    AddItem(m, kMoveTop, "移至最上");
    AddItem(m, kMoveUp, "上移");
    AddItem(m, kMoveDown, "下移");
    AddItem(m, kMoveBottom, "移至最下");
    m->AppendSeparator();
    auto* links = new wxMenu;
    AddItem(links, kLinkSina, "新浪");
    AddItem(links, kLinkNetease, "网易");
    AddItem(links, kLinkSohu, "搜狐");
    AddItem(links, kLinkHexun, "和讯");
    AddItem(links, kLinkStockstar, "证券之星");
    m->AppendSubMenu(links, T("链接->"));

    optionsMenu_ = std::make_unique<wxMenu>();
    wxMenu* o = optionsMenu_.get();
    AddItem(o, kOptions, "选项...", "MENU_OPTIONS");
    AddItem(o, kRefresh, "刷新", "MENU_REFRESH");
    AddItem(o, kNews, "股市快讯");
    AddItem(o, kNewIssues, "新股在线");
    AddItem(o, kImportStocks, "导入自选股...");
    AddItem(o, kExportStocks, "导出自选股...");
    AddItem(o, kAbout, "关于...");
    o->AppendSeparator();
    AddItem(o, kExit, "退出", "MENU_EXIT");

    Bind(wxEVT_MENU, &FormMain::OnMenuCommand, this, kDetails, kExit);
    m_quoteList->Bind(wxEVT_CONTEXT_MENU, &FormMain::OnListContextMenu, this);
}

long FormMain::SelectedRow() const {
    return m_quoteList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void FormMain::UpdateListMenuState() {
    const ListMenuState state = ListMenuStateFor(SelectedRow(), m_quoteList->GetItemCount());
    wxMenu* m = listMenu_.get();
    m->Enable(kDetails, state.details);
    m->Enable(kCost, state.cost);
    m->Enable(kAlert, state.alert);
    m->Enable(kAdd, state.add);
    m->Enable(kDelete, state.remove);
    m->Enable(kMoveTop, state.moveTop);
    m->Enable(kMoveUp, state.moveUp);
    m->Enable(kMoveDown, state.moveDown);
    m->Enable(kMoveBottom, state.moveBottom);
    for (int id = kLinkSina; id <= kLinkStockstar; ++id)
        m->Enable(id, state.links);
}

void FormMain::OnListContextMenu(wxContextMenuEvent&) {
    UpdateListMenuState();
    menuOpen_ = true;
    {
        NestedMenuLoop loop;
        PopupMenu(listMenu_.get()); // at the mouse
    }
    menuOpen_ = false;
}

wxPoint FormMain::OptionsMenuAnchor() const {
    return ClientToScreen(wxPoint(2, m_quoteList->GetSize().GetHeight() + 2));
}

void FormMain::OnSettingsLinkClick(wxHyperlinkEvent&) {
    // The menu opens upward over the list, its bottom edge at the anchor.
    menuOpen_ = true;
    {
        NestedMenuLoop loop;
        PopupMenuAbove(this, optionsMenu_.get(), OptionsMenuAnchor());
    }
    menuOpen_ = false;
}

void FormMain::OnAdjustSettingsLinkClick(wxHyperlinkEvent&) {
    ShowOptionsDialog(this, FormOption::PageNetwork);
}

void FormMain::OnListKillFocus(wxFocusEvent& event) {
    // A command invoked while another window has the focus must find no selection. Our own
    // pop-up menus and row drags grab the keyboard too, but they act on the selected row.
    if (menuOpen_ || rowDragging_) {
        event.Skip();
        return;
    }
    for (long row = SelectedRow(); row != -1; row = SelectedRow())
        m_quoteList->SetItemState(row, 0, wxLIST_STATE_SELECTED);
    event.Skip();
}

void FormMain::OnListLeftDClick(wxMouseEvent& event) {
    ShowDetailsCommand();
    event.Skip();
}

void FormMain::OnMenuCommand(wxCommandEvent& event) {
    switch (event.GetId()) {
    case kDetails:
        ShowDetailsCommand();
        break;
    case kCost:
        SetCostCommand();
        break;
    case kAlert:
        SetAlertsCommand();
        break;
    case kAdd:
        AddStocksCommand();
        break;
    case kDelete:
        DeleteSelectedStock();
        break;
    case kMoveTop:
        MoveSelectedStock(-9999);
        break;
    case kMoveUp:
        MoveSelectedStock(-1);
        break;
    case kMoveDown:
        MoveSelectedStock(1);
        break;
    case kMoveBottom:
        MoveSelectedStock(9999);
        break;
    case kLinkSina:
    case kLinkNetease:
    case kLinkSohu:
    case kLinkHexun:
    case kLinkStockstar:
        OpenStockPage(static_cast<StockSite>(event.GetId() - kLinkSina));
        break;
    case kOptions:
        ShowOptionsDialog(this, FormOption::PageGeneral);
        break;
    case kRefresh:
        StartRefresh(true);
        break;
    case kNews:
        OpenUrl(MakerPageUrl("/stock"));
        break;
    case kNewIssues:
        OpenUrl(MakerPageUrl("/ipo"));
        break;
    case kImportStocks:
        if (ImportWatchList(this))
            StartRefresh(true); // the new rows appear with the refresh
        break;
    case kExportStocks:
        ExportWatchList(this);
        break;
    case kAbout: {
        FormAbout about(this);
        about.ShowModal();
        break;
    }
    case kExit:
        Close(true);
        break;
    default:
        break;
    }
}

void FormMain::OnStatusIconCommand(StatusIconCommand command) {
    switch (command) {
    case StatusIconCommand::Toggle:
        ToggleWindow({});
        break;
    case StatusIconCommand::Refresh:
        StartRefresh(true);
        break;
    case StatusIconCommand::Options:
        ShowOptionsDialog(this, FormOption::PageGeneral);
        break;
    case StatusIconCommand::About: {
        FormAbout about(this);
        about.ShowModal();
        break;
    }
    case StatusIconCommand::Quit:
        QuitCommand();
        break;
    }
}

void FormMain::QuitCommand() {
    // From inside a nested loop (a dialog, a message box, a menu, whoever opened it) the window
    // would be destroyed under the handler that runs the loop: every loop is asked to end, and the
    // close follows once the last handler has returned. A box that cannot be cancelled ends with
    // the user's answer, which is carried out before the close.
    if (NestedLoops::Active()) {
        if (!quitWaiting_) {
            quitWaiting_ = true;
            NestedLoops::WhenEnded([window = wxWeakRef<FormMain>(this)] {
                if (window) {
                    window->quitWaiting_ = false;
                    window->QuitCommand();
                }
            });
        }
        NestedLoops::CancelAll();
        return;
    }
    Close(true);
}

void FormMain::ShowDetailsCommand() {
    const long row = SelectedRow();
    FormDetail* detail = row < 0 ? nullptr : GetDetailWindow();
    if (!detail)
        return;
    detail->ShowStock(m_quoteList->GetItemText(row, 0), m_statusText->GetLabel(),
                      m_statusText->GetForegroundColour());
}

void FormMain::AddStocksCommand() {
    if (wxToolTip* tip = m_quoteList->GetToolTip(); tip && tip->GetTip() == kAddHint)
        m_quoteList->UnsetToolTip();
    FormAddStock dialog(this);
    if (dialog.ShowModal() == 1)
        StartRefresh(true); // the new rows appear with the refresh
}

void FormMain::DeleteSelectedStock() {
    const long row = SelectedRow();
    if (row < 0)
        return;
    Settings::Instance().RemoveStock(m_quoteList->GetItemText(row, 0));
    m_quoteList->RemoveRow(row);
}

void FormMain::MoveSelectedStock(int delta) {
    const long row = SelectedRow();
    if (!PlanMove(row, m_quoteList->GetItemCount(), delta).move)
        return;
    // The stock is found by its code, and so is its row afterwards: rows and watch-list entries
    // need not line up (a listed code the source does not answer has no row, and a fetch may have
    // rewritten the list since the rows were filled).
    const StockCode code = m_quoteList->GetItemText(row, 0);
    Settings& settings = Settings::Instance();
    const Settings::StockMove move = settings.MoveStockCode(code, delta);
    if (move.to < 0 || move.to == move.from)
        return;
    // The row goes at once to where its stock now stands among the stocks shown, and stays
    // selected there; the refresh's rows keep the selection on the stock.
    m_quoteList->MoveRow(
        row, RowAfterMove(m_quoteList->Rows().Codes(), row, SplitPieces(settings.GetWatchList(), ',')));
    StartRefresh(true);
}

void FormMain::OpenStockPage(StockSite site) {
    const long row = SelectedRow();
    if (row < 0)
        return;
    OpenUrl(StockPageUrl(site, m_quoteList->GetItemText(row, 0)));
}
