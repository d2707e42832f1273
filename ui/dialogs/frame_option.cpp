/*
 * Builds the options dialog: a list book with five pages, each made by its own Build…Page method,
 * over a button row with restore-defaults on the left and apply, OK and cancel on the right. The
 * page builders run first in the constructor because they parent their panels to m_book and fill
 * the member pointers that the Bind calls at its end dereference. Each page stacks static box
 * groups whose boxes parent their controls, and most controls get a window name through Named. The
 * anonymous helpers only shorten that construction; WrapToWidth lays out the one long note.
 */
#include "ui/dialogs/frame_option.h"

#include "base/ui_text.h"
#include "ui/dialogs/number_text_ctrl.h"
#include "ui/dialogs/shortcut_text_ctrl.h"
#include "ui/dialogs/time_text_ctrl.h"
#include "ui/logic/ui_texts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/listbook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// A plain caption, its text passed through T.
wxStaticText* Label(wxWindow* parent, const char* text) {
    return new wxStaticText(parent, wxID_ANY, T(text));
}

// A link that opens nothing: its click shows a help message.
wxHyperlinkCtrl* HelpLink(wxWindow* parent, const char* text) {
    return new wxHyperlinkCtrl(parent, wxID_ANY, T(text), wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxHL_DEFAULT_STYLE);
}

// Sets the window name and hands back the same pointer with its own type, so a control can be
// created, named and stored in one expression.
template <typename W> W* Named(W* window, const char* name) {
    window->SetName(name);
    return window;
}

// Controls put into the returned sizer must be children of its GetStaticBox, as every page below
// does.
wxStaticBoxSizer* Group(wxWindow* page, const char* caption) {
    return new wxStaticBoxSizer(wxVERTICAL, page, T(caption));
}

wxBoxSizer* Row() {
    return new wxBoxSizer(wxHORIZONTAL);
}

// GTK's spin controls carry two buttons beside the number: narrower ones lose the buttons. The
// Windows one has a slim up-down pair, and its page has less room beside the wider page list.
#ifdef __WXMSW__
const int kSpinWidth = 72;
#else
const int kSpinWidth = 108;
#endif

// The width a page's long note is wrapped to: what the page leaves beside the page list, less the
// group's frame and margins.
#ifdef __WXMSW__
const int kNoteWidth = 350;
#else
const int kNoteWidth = 380;
#endif

// Breaks a text without blanks (Chinese) into lines no wider than the width, so that the label
// shows all of it.
wxString WrapToWidth(wxWindow* window, const wxString& text, int width) {
    // Builds the result line by line, measured in window's font; with empty text both strings stay
    // empty and the result is empty.
    wxString wrapped, line;
    for (const wxUniChar c : text) {
        // A character moves to a new line only when the current line is not empty and would grow
        // past width: with width 30 and 12-pixel characters, "ab" measures 24 and "abc" 36, so
        // "ab" ends a line and "c" starts the next. A character wider than width still gets a line
        // of its own.
        if (!line.empty() && window->GetTextExtent(line + c).GetWidth() > width) {
            wrapped += line + "\n";
            line.clear();
        }
        line += c;
    }
    // The last line has no trailing newline; it is whatever remains in line after the loop.
    return wrapped + line;
}

} // namespace

FrameOption::FrameOption(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
    : FrameDialog(parent, id, title, pos, size, style) {
    // wxLB_LEFT puts the page list at the left, the side the width constants above allow for.
    m_book = new wxListbook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLB_LEFT);
    // Pages are added in this order, so their indices run from 0 for the general page to 4 for the
    // network page.
    m_book->AddPage(BuildGeneralPage(), T("常规"));
    m_book->AddPage(BuildDataSourcePage(), T("数据源"));
    m_book->AddPage(BuildDisplayPage(), T("显示"));
    m_book->AddPage(BuildShortcutPage(), T("快捷键"));
    m_book->AddPage(BuildNetworkPage(), T("网络"));

    // Own ids, not wxID_OK/wxID_CANCEL: the close box must not run "确定" or "取消".
    m_restoreDefaultsButton = new wxButton(this, wxID_ANY, T(kRestoreDefaultsText));
    m_applyButton = new wxButton(this, wxID_ANY, T(kApplyText));
    m_okButton = new wxButton(this, wxID_ANY, T(kOkText));
    m_cancelButton = new wxButton(this, wxID_ANY, T(kCancelText));
    auto* buttons = Row();
    // Restore defaults stays at the left edge; the stretch spacer pushes apply, OK and cancel to
    // the right, cancel without a right border since the row's own padding follows.
    buttons->Add(m_restoreDefaultsButton, 0, wxRIGHT, kPadding);
    buttons->AddStretchSpacer();
    buttons->Add(m_applyButton, 0, wxRIGHT, kPadding);
    buttons->Add(m_okButton, 0, wxRIGHT, kPadding);
    buttons->Add(m_cancelButton, 0);

    auto* top = new wxBoxSizer(wxVERTICAL);
    // Only the book stretches with the dialog; the button row keeps its height.
    top->Add(m_book, 1, wxEXPAND | wxALL, kPadding);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kPadding);
    SetSizer(top);
    // The given size, unless the theme's controls need more room than that.
    SetMinSize(wxDefaultSize);
    // The floor is the client size the sizer needs for every page's controls, and the given size
    // is applied only after that floor is in place.
    SetMinClientSize(top->GetMinSize());
    SetSize(size);
    Layout();
    // Centred on the screen, not on the parent.
    CentreOnScreen();

    // Each control bound here was created by a page builder above; binding before those calls
    // would use pointers not yet set.
    Bind(wxEVT_INIT_DIALOG, &FrameOption::OnInitDialog, this);
    m_alarmHelpLink->Bind(wxEVT_HYPERLINK, &FrameOption::OnAlarmHelpClick, this);
    m_autoRefreshCheck->Bind(wxEVT_CHECKBOX, &FrameOption::OnAutoRefreshCheck, this);
    m_autoRefreshHelpLink->Bind(wxEVT_HYPERLINK, &FrameOption::OnAutoRefreshHelpClick, this);
    m_noBorderHelpLink->Bind(wxEVT_HYPERLINK, &FrameOption::OnNoBorderHelpClick, this);
    m_alwaysTopHelpLink->Bind(wxEVT_HYPERLINK, &FrameOption::OnAlwaysTopHelpClick, this);
    m_autoDockHelpLink->Bind(wxEVT_HYPERLINK, &FrameOption::OnAutoDockHelpClick, this);
    m_transparencySlider->Bind(wxEVT_SLIDER, &FrameOption::OnTransparencyScroll, this);
    m_directCallCheck->Bind(wxEVT_CHECKBOX, &FrameOption::OnDirectCallCheck, this);
    m_autoProxyCheck->Bind(wxEVT_CHECKBOX, &FrameOption::OnAutoProxyCheck, this);
    m_restoreDefaultsButton->Bind(wxEVT_BUTTON, &FrameOption::OnRestoreDefaultsClick, this);
    m_applyButton->Bind(wxEVT_BUTTON, &FrameOption::OnApplyClick, this);
    m_okButton->Bind(wxEVT_BUTTON, &FrameOption::OnOkClick, this);
    m_cancelButton->Bind(wxEVT_BUTTON, &FrameOption::OnCancelClick, this);
}

FrameOption::~FrameOption() = default;

wxWindow* FrameOption::BuildGeneralPage() {
    // Pages are children of m_book, so m_book must exist before any builder runs.
    auto* page = new wxPanel(m_book);
    auto* basic = Group(page, "基本选项");
    wxWindow* box = basic->GetStaticBox();
    m_autoStartCheck = Named(new wxCheckBox(box, wxID_ANY, T("开机后自动运行")), "AutoStart");
    m_singleInstanceCheck =
        Named(new wxCheckBox(box, wxID_ANY, T("只允许本软件的一个实例运行")), "SingleInstance");
    m_enableAlarmCheck = Named(new wxCheckBox(box, wxID_ANY, T("预警打开")), "EnableAlarm");
    m_alarmHelpLink = HelpLink(box, "什么是预警?");
    m_trayIconCheck = Named(new wxCheckBox(box, wxID_ANY, T("在系统托盘显示图标")), "TrayIcon");
    // Two columns, 10 pixels between rows and 20 between columns: the five controls fill three
    // rows, the alarm check sharing a row with its help link and the tray check alone in the last.
    auto* grid = new wxFlexGridSizer(2, kPadding * 2, kPadding * 4);
    grid->Add(m_autoStartCheck, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_singleInstanceCheck, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_enableAlarmCheck, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_alarmHelpLink, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_trayIconCheck, 0, wxALIGN_CENTER_VERTICAL);
    basic->Add(grid, 0, wxALL, kPadding);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(basic, 0, wxEXPAND | wxALL, kPadding);
    page->SetSizer(sizer);
    // The returned page is added to m_book by the constructor.
    return page;
}

wxWindow* FrameOption::BuildDataSourcePage() {
    auto* page = new wxPanel(m_book);
    // The radio box's selection index follows this array's order.
    const wxString sources[] = {T("新浪财经"), T("网易财经"), T("腾讯财经")};
    // Three choices in three columns: one row.
    m_dataSourceRadio = Named(new wxRadioBox(page, wxID_ANY, T("选择数据源"), wxDefaultPosition,
                                             wxDefaultSize, 3, sources, 3, wxRA_SPECIFY_COLS),
                              "DataSource");

    auto* frequency = Group(page, "刷新频率");
    wxWindow* fbox = frequency->GetStaticBox();
    m_autoRefreshCheck = Named(new wxCheckBox(fbox, wxID_ANY, T("自动刷新")), "AutoRefresh");
    m_autoRefreshHelpLink = HelpLink(fbox, "什么是自动刷新?");
    // Refresh interval 5 to 120, starting at 10; the timeout below takes 1 to 10, starting at 5.
    m_frequencySpin = Named(new wxSpinCtrl(fbox, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                           wxSize(kSpinWidth, -1), wxSP_ARROW_KEYS, 5, 120, 10),
                            "Frequency");
    m_timeoutSpin = Named(new wxSpinCtrl(fbox, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                         wxSize(kSpinWidth, -1), wxSP_ARROW_KEYS, 1, 10, 5),
                          "Timeout");
    auto* grid = new wxFlexGridSizer(3, kPadding, kPadding);
    grid->Add(m_autoRefreshCheck, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_autoRefreshHelpLink, 0, wxALIGN_CENTER_VERTICAL);
    // Fills the third cell of the first row, so the interval caption starts the second row;
    // without it each later caption would slide into the wrong column.
    grid->AddSpacer(0);
    grid->Add(Label(fbox, "自动刷新间隔:"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_frequencySpin, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(Label(fbox, "(以秒计,每隔设置的时间刷新一次)"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(Label(fbox, "刷新超时设置:"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_timeoutSpin, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(Label(fbox, "(超过设置的时间则停止本次刷新)"), 0, wxALIGN_CENTER_VERTICAL);
    frequency->Add(grid, 0, wxALL, kPadding);

    auto* rules = Group(page, "刷新规则");
    wxWindow* rbox = rules->GetStaticBox();
    m_weekendCheck = Named(new wxCheckBox(rbox, wxID_ANY, T("周末不刷新")), "StopRefreshOnWeekend");
    m_holidayCheck = Named(new wxCheckBox(rbox, wxID_ANY, T("节假日不刷新")), "StopRefreshOnHoliday");
    // A time field with the spin button that steps it.
    auto timeWithSpin = [rbox](TimeTextCtrl*& field, wxSpinButton*& spin, const char* name,
                               const char* spinName) {
        // 74 pixels wide, the same for all four time fields.
        field = Named(new TimeTextCtrl(rbox), name);
        field->SetInitialSize(wxSize(74, -1));
        // GTK draws the two arrows side by side ("-" and "+"); upright they would not fit the row.
        spin = Named(new wxSpinButton(rbox, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_HORIZONTAL),
                     spinName);
        // Starting at 0 inside a range on both sides leaves room to step either way.
        spin->SetRange(-1000, 10000);
        spin->SetValue(0);
        auto* pair = Row();
        pair->Add(field, 0, wxALIGN_CENTER_VERTICAL);
        pair->Add(spin, 0, wxALIGN_CENTER_VERTICAL);
        return pair;
    };
    // Four columns 3 pixels apart: caption, time pair, caption, time pair, so each session fills
    // one row.
    auto* times = new wxFlexGridSizer(4, kPadding, 3);
    times->Add(Label(rbox, "早盘时间: 从"), 0, wxALIGN_CENTER_VERTICAL);
    // Each call stores into the pair of members passed, with the given names.
    times->Add(timeWithSpin(m_mFromTime, m_mFromSpin, "MFrom", "MFromSpin"), 0, wxALIGN_CENTER_VERTICAL);
    times->Add(Label(rbox, "到"), 0, wxALIGN_CENTER_VERTICAL);
    times->Add(timeWithSpin(m_mToTime, m_mToSpin, "MTo", "MToSpin"), 0, wxALIGN_CENTER_VERTICAL);
    times->Add(Label(rbox, "午盘时间: 从"), 0, wxALIGN_CENTER_VERTICAL);
    times->Add(timeWithSpin(m_lFromTime, m_lFromSpin, "LFrom", "LFromSpin"), 0, wxALIGN_CENTER_VERTICAL);
    times->Add(Label(rbox, "到"), 0, wxALIGN_CENTER_VERTICAL);
    times->Add(timeWithSpin(m_lToTime, m_lToSpin, "LTo", "LToSpin"), 0, wxALIGN_CENTER_VERTICAL);
    auto* closedDays = Row(); // 周末不刷新 and 节假日不刷新 side by side
    closedDays->Add(m_weekendCheck, 0, wxALIGN_CENTER_VERTICAL);
    // 20 pixels between the two checks.
    closedDays->Add(m_holidayCheck, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, kPadding * 4);
    // The closed-day checks go above the session times.
    rules->Add(closedDays, 0, wxALL, kPadding);
    rules->Add(times, 0, wxALL, kPadding);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The radio box fills the page width; groups below take no top border, so the previous group's
    // bottom border alone is the gap.
    sizer->Add(m_dataSourceRadio, 0, wxEXPAND | wxALL, kPadding);
    sizer->Add(frequency, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kPadding);
    sizer->Add(rules, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kPadding);
    page->SetSizer(sizer);
    return page;
}

wxWindow* FrameOption::BuildDisplayPage() {
    auto* page = new wxPanel(m_book);

    auto* colours = Group(page, "颜色设置");
    wxWindow* cbox = colours->GetStaticBox();
    // Every picker starts black at 35 by 30 pixels, named by the argument.
    auto picker = [cbox](const char* name) {
        return Named(new wxColourPickerCtrl(cbox, wxID_ANY, *wxBLACK, wxDefaultPosition, wxSize(35, 30)),
                     name);
    };
    m_upColourPicker = picker("UpColor");
    m_downColourPicker = picker("DownColor");
    m_equalColourPicker = picker("EqualColor");
    m_backgroundPicker = picker("Background");
    auto* colourRow = Row();
    // Captions and pickers in display order; each caption is placed just before its picker.
    const std::pair<const char*, wxColourPickerCtrl*> pickers[] = {{"上涨:", m_upColourPicker},
                                                                   {"下跌:", m_downColourPicker},
                                                                   {"平盘:", m_equalColourPicker},
                                                                   {"背景:", m_backgroundPicker}};
    for (const auto& [label, control] : pickers) {
        // Two pixels tie a caption to its picker, fifteen part one pair from the next.
        colourRow->Add(Label(cbox, label), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
        colourRow->Add(control, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kPadding * 3);
    }
    colours->Add(colourRow, 0, wxALL, kPadding);

    auto* list = Group(page, "列表显示");
    wxWindow* lbox = list->GetStaticBox();
    m_showHeaderCheck = Named(new wxCheckBox(lbox, wxID_ANY, T("显示列表表头")), "ShowHeader");
    m_showCodeCheck = Named(new wxCheckBox(lbox, wxID_ANY, T("显示股票代码")), "ShowCode");
    m_showNameCheck = Named(new wxCheckBox(lbox, wxID_ANY, T("显示股票简称")), "ShowName");
    m_showPriceCheck = Named(new wxCheckBox(lbox, wxID_ANY, T("显示股票价格")), "ShowPrice");
    m_showPercCheck = Named(new wxCheckBox(lbox, wxID_ANY, T("显示股票涨幅")), "ShowPerc");
    m_showTimeCheck = Named(new wxCheckBox(lbox, wxID_ANY, T("显示刷新时间")), "ShowTime");
    m_showSharesCheck = Named(new wxCheckBox(lbox, wxID_ANY, T("持仓")), "ShowShares");
    m_showMarketValueCheck = Named(new wxCheckBox(lbox, wxID_ANY, T("市值")), "ShowMarketValue");
    m_showTodayProfitCheck = Named(new wxCheckBox(lbox, wxID_ANY, T("今日盈亏")), "ShowTodayProfit");
    m_showProfitCheck = Named(new wxCheckBox(lbox, wxID_ANY, T("持有盈亏")), "ShowProfit");
    m_showProfitPercCheck = Named(new wxCheckBox(lbox, wxID_ANY, T("盈亏%")), "ShowProfitPerc");
    m_showSparklineCheck = Named(new wxCheckBox(lbox, wxID_ANY, T("走势")), "ShowSparkline");
#ifdef __WXMSW__
    const int gap = kPadding, rowGap = kPadding; // beside the wider page list
#else
    const int gap = kPadding * 2, rowGap = 0;
#endif
    // Three to a row; after the designed switches come the columns shown only on demand, named
    // by their headers: the money columns of a holding and the day's sparkline. Rows without a
    // gap on GTK, whose check boxes carry their own padding: four rows fit.
    auto* checks = new wxGridSizer(3, rowGap, gap);
    // Placement is row-major, so the position in this list decides the row and column: the fourth
    // entry opens the second row.
    for (wxCheckBox* c :
         {m_showHeaderCheck, m_showCodeCheck, m_showNameCheck, m_showPriceCheck, m_showPercCheck,
          m_showTimeCheck, m_showSharesCheck, m_showMarketValueCheck, m_showTodayProfitCheck,
          m_showProfitCheck, m_showProfitPercCheck, m_showSparklineCheck})
        checks->Add(c, 0, wxALIGN_CENTER_VERTICAL);
    list->Add(checks, 0, wxLEFT | wxRIGHT | wxBOTTOM, kPadding);

    auto* other = Group(page, "其它");
    wxWindow* obox = other->GetStaticBox();
    m_noBorderCheck = Named(new wxCheckBox(obox, wxID_ANY, T("无框模式")), "NoBorder");
    m_noBorderHelpLink = HelpLink(obox, "什么是无框模式?");
    m_alwaysTopCheck = Named(new wxCheckBox(obox, wxID_ANY, T("窗口置顶(重启后生效)")), "AlwaysTop");
    m_alwaysTopHelpLink = HelpLink(obox, "什么是窗口置顶?");
    m_autoDockCheck = Named(new wxCheckBox(obox, wxID_ANY, T("贴边自动隐藏")), "AutoDock");
    m_autoDockHelpLink = HelpLink(obox, "什么是贴边自动隐藏?");
    // Two columns, no row gap: each check with its help link on one of three rows.
    auto* behaviours = new wxFlexGridSizer(2, 0, kPadding * 2);
    for (auto [check, link] :
         {std::pair{m_noBorderCheck, m_noBorderHelpLink}, std::pair{m_alwaysTopCheck, m_alwaysTopHelpLink},
          std::pair{m_autoDockCheck, m_autoDockHelpLink}}) {
        behaviours->Add(check, 0, wxALIGN_CENTER_VERTICAL);
        behaviours->Add(link, 0, wxALIGN_CENTER_VERTICAL);
    }
    // Starts at 220 on a 5 to 255 scale, 160 pixels wide by default.
    m_transparencySlider =
        Named(new wxSlider(obox, wxID_ANY, 220, 5, 255, wxDefaultPosition, wxSize(160, -1), wxSL_HORIZONTAL),
              "Transparent");
    auto* transparency = Row();
    transparency->Add(Label(obox, "透明度(越往左越透明):"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kPadding);
    // Proportion 1 inside a row added with wxEXPAND lets the slider take the width the caption
    // leaves.
    transparency->Add(m_transparencySlider, 1, wxALIGN_CENTER_VERTICAL);
    other->Add(behaviours, 0, wxLEFT | wxRIGHT | wxTOP, kPadding);
    // The behaviour rows get no bottom border, so the transparency row's own top border alone
    // separates them.
    other->Add(transparency, 0, wxEXPAND | wxALL, kPadding);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(colours, 0, wxEXPAND | wxALL, kPadding);
    sizer->Add(list, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kPadding);
    sizer->Add(other, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kPadding);
    page->SetSizer(sizer);
    return page;
}

wxWindow* FrameOption::BuildShortcutPage() {
    auto* page = new wxPanel(m_book);

    auto* hide = Group(page, "隐藏窗口");
    wxWindow* hbox = hide->GetStaticBox();
    m_hideShortcut = Named(new ShortcutTextCtrl(hbox), "Hide");
    // A fixed initial width of 150 pixels; the shortcut fields of the list group below get the
    // same.
    m_hideShortcut->SetInitialSize(wxSize(150, -1));
    auto* hideRow = Row();
    hideRow->Add(Label(hbox, "隐藏窗口快捷键:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kPadding);
    hideRow->Add(m_hideShortcut, 0, wxALIGN_CENTER_VERTICAL);
    hide->Add(hideRow, 0, wxALL, kPadding);
    // A line under the field, padded on the sides and below so it joins the row above.
    hide->Add(Label(hbox, "按此快捷键后窗口隐藏,再次按后窗口显示."), 0, wxLEFT | wxRIGHT | wxBOTTOM,
              kPadding);
#ifndef __WXMSW__
    // A Wayland session passes no key to an X11 grab while another program has the focus: the
    // desktop's own shortcut can run the command instead.
    hide->Add(Named(Label(hbox, "Wayland: bind tickora --toggle as a system shortcut"), "WaylandNote"), 0,
              wxLEFT | wxRIGHT | wxBOTTOM, kPadding);
#endif

    auto* list = Group(page, "股票列表");
    wxWindow* lbox = list->GetStaticBox();
    wxStaticText* tip = Label(lbox, "提示:股票项可以通过鼠标直接拖动来排序");
    // Drawn in red to stand out from the other captions.
    tip->SetForegroundColour(wxColour(233, 44, 22));
    auto* grid = new wxFlexGridSizer(2, kPadding, kPadding);
    // Each entry holds the address of a member pointer, so the loop below stores each new field in
    // its member.
    const std::pair<const char*, ShortcutTextCtrl**> fields[] = {{"向上移动组合键:", &m_moveUpShortcut},
                                                                 {"向下移动组合键:", &m_moveDownShortcut},
                                                                 {"添加股票组合键:", &m_addShortcut},
                                                                 {"删除股票组合键:", &m_deleteShortcut}};
    // Parallel to fields: names[i] names the control of fields[i], and the loop runs over
    // std::size(fields), so both arrays must keep the same length and order.
    const char* const names[] = {"MoveUp", "MoveDown", "Add", "Delete"};
    for (size_t i = 0; i < std::size(fields); ++i) {
        *fields[i].second = Named(new ShortcutTextCtrl(lbox), names[i]);
        (*fields[i].second)->SetInitialSize(wxSize(150, -1));
        // Caption left, field right, one pair per grid row.
        grid->Add(Label(lbox, fields[i].first), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(*fields[i].second, 0, wxALIGN_CENTER_VERTICAL);
    }
    list->Add(tip, 0, wxALL, kPadding);
    list->Add(grid, 0, wxLEFT | wxRIGHT | wxBOTTOM, kPadding);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(hide, 0, wxEXPAND | wxALL, kPadding);
    sizer->Add(list, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kPadding);
    page->SetSizer(sizer);
    return page;
}

wxWindow* FrameOption::BuildNetworkPage() {
    auto* page = new wxPanel(m_book);

    auto* automatic = Group(page, "自动配置");
    wxWindow* abox = automatic->GetStaticBox();
    m_directCallCheck = Named(new wxCheckBox(abox, wxID_ANY, T("不使用代理，直接连接网络")), "DirectCall");
    m_autoProxyCheck =
        Named(new wxCheckBox(abox, wxID_ANY, T("自动检测网络设置，必要时启动代理")), "AutoProxy");
    // Auto detection starts checked, direct connection unchecked.
    m_autoProxyCheck->SetValue(true);
    // Created with empty text first, because WrapToWidth measures with the label's own font, which
    // needs the window.
    wxStaticText* note = Label(abox, "");
    note->SetLabel(
        WrapToWidth(note,
                    T("自动检测网络设置会覆盖下面的代理服务器地址和端口设置，请不要勾选此项如果您希望"
                      "通过下面指定的代理连接网络。"),
                    kNoteWidth));
    // The two checks get only a top border each; the note's full border closes the group.
    automatic->Add(m_directCallCheck, 0, wxLEFT | wxRIGHT | wxTOP, kPadding);
    automatic->Add(m_autoProxyCheck, 0, wxLEFT | wxRIGHT | wxTOP, kPadding);
    automatic->Add(note, 0, wxALL, kPadding);

    auto* proxy = Group(page, "代理服务器");
    wxWindow* pbox = proxy->GetStaticBox();
    m_proxyServerText = Named(
        new wxTextCtrl(pbox, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(200, -1)), "ProxyServer");
    // The port uses NumberTextCtrl with the size passed to its constructor.
    m_proxyPortText = Named(new NumberTextCtrl(pbox, wxSize(100, -1)), "ProxyPort");
    m_proxyUserText =
        Named(new wxTextCtrl(pbox, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(200, -1)), "ProxyUser");
    // wxTE_PASSWORD masks the typed characters.
    m_proxyPasswordText = Named(
        new wxTextCtrl(pbox, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(200, -1), wxTE_PASSWORD),
        "ProxyPassword");
    auto* grid = new wxFlexGridSizer(2, kPadding, kPadding);
    // Captions and fields in the order they appear, one grid row each.
    const std::pair<const char*, wxWindow*> rows[] = {{"代理服务器地址:", m_proxyServerText},
                                                      {"代理服务器端口:", m_proxyPortText},
                                                      {"用户名:", m_proxyUserText},
                                                      {"密码:", m_proxyPasswordText}};
    for (const auto& [label, field] : rows) {
        grid->Add(Label(pbox, label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(field, 0, wxALIGN_CENTER_VERTICAL);
    }
    proxy->Add(grid, 0, wxALL, kPadding);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The automatic group sits above the proxy fields.
    sizer->Add(automatic, 0, wxEXPAND | wxALL, kPadding);
    sizer->Add(proxy, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kPadding);
    page->SetSizer(sizer);
    return page;
}
