#include "ui/dialogs/form_option.h"

#include "platform/autostart.h"
#include "store/settings.h"
#include "ui/common/app_events.h"
#include "ui/common/app_icon.h"
#include "ui/common/price_colour.h"
#include "ui/dialogs/colour_setting.h"
#include "ui/dialogs/number_text_ctrl.h"
#include "ui/dialogs/shortcut_text_ctrl.h"
#include "ui/dialogs/time_text_ctrl.h"
#include "ui/logic/option_rules.h"
#include "ui/logic/time_input_rules.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/listbook.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace {

wxString T(const char* utf8) {
    return wxString::FromUTF8(utf8);
}

const char* const kAlarmHelp =
    "预警指当某支股票的价格、涨跌幅或盈亏到达设置的条件后在屏幕右下角发出提醒,您可以根据提醒"
    "来决定下一步的操作策略\n\n友情提示:预警的条件可以在股票项上右击，然后选择预警设置.";
const char* const kAutoRefreshHelp =
    "自动刷新指每隔一段时间自动更新股票的最新价格\n\n友情提示: 刷新的间隔和刷新的规则都是可以配置的";
const char* const kNoBorderHelp =
    "无框模式下，窗口的标题栏和边框会自动隐藏以增加隐蔽性。可以通过拖动列表的空白部分来"
    "移动窗口 \r\n\r\n注意：无框模式的设置要重启后才能生效。无框模式下窗口大小暂不能调整。";
const char* const kAlwaysTopHelp =
    "窗口置顶指的是当您同时打开多个窗口并且窗口之间相互重叠时,本软件的窗口永远置于最顶层,"
    "这样您可以一直观察到本软件数据的变化";
const char* const kAutoDockHelp =
    "贴边自动隐藏指当本软件的窗口被拖拉到屏幕的边缘(上、左、右)时自动隐藏起来，并当鼠标"
    "靠近屏幕边缘再显示出来的过程.";

} // namespace

FormOption::FormOption(wxWindow* parent, int page, const wxString& title, const wxSize& size)
    : FrameOption(parent, wxID_ANY, title, wxDefaultPosition, size) {
    wxIcon icon;
    icon.CopyFromBitmap(ResourceBitmap("ICON_OPTIONS"));
    SetIcon(icon);
    m_proxyPortText->allowDecimal = false;
    if (page >= 0 && static_cast<size_t>(page) < m_book->GetPageCount())
        m_book->SetSelection(static_cast<size_t>(page));

    TimeTextCtrl* const fields[kTimeFields] = {m_mFromTime, m_mToTime, m_lFromTime, m_lToTime};
    wxSpinButton* const spins[kTimeFields] = {m_mFromSpin, m_mToSpin, m_lFromSpin, m_lToSpin};
    for (int i = 0; i < kTimeFields; ++i) {
        timeFields_[i] = fields[i];
        timeSpins_[i] = spins[i];
        // Clicking an arrow leaves the keyboard (and the caret's segment) in the time field.
        spins[i]->SetCanFocus(false);
        spins[i]->Bind(wxEVT_SPIN, &FormOption::OnTimeSpin, this);
    }
    CentreOnScreen();
}

FormOption::~FormOption() {
    for (wxSpinButton* spin : timeSpins_)
        spin->Unbind(wxEVT_SPIN, &FormOption::OnTimeSpin, this);
}

int FormOption::GetPageIndex() const {
    return m_book->GetSelection();
}

void FormOption::OnInitDialog(wxInitDialogEvent& event) {
    m_timeoutSpin->Disable();
    m_showTimeCheck->SetValue(true);
    m_showTimeCheck->Disable();
    m_singleInstanceCheck->SetValue(true);
    m_singleInstanceCheck->Disable();
    LoadControls();
    event.Skip();
}

void FormOption::LoadControls() {
    const Settings& s = Settings::Instance();
    m_dataSourceRadio->SetSelection(DataSourceSelection(s.GetDataSource()));
    m_frequencySpin->SetValue(
        ClampToRange(s.GetFrequency(), m_frequencySpin->GetMin(), m_frequencySpin->GetMax()));

    m_upColourPicker->SetColour(ColourFromSetting(s.GetUpColor()));
    m_downColourPicker->SetColour(ColourFromSetting(s.GetDownColor()));
    m_equalColourPicker->SetColour(ColourFromSetting(s.GetEqualColor()));
    m_backgroundPicker->SetColour(ColourFromSetting(s.GetBackground()));

    m_transparencySlider->SetValue(
        ClampToRange(s.GetTransparent(), m_transparencySlider->GetMin(), m_transparencySlider->GetMax()));

    m_weekendCheck->SetValue(s.GetStopRefreshOnWeekend());
    m_autoDockCheck->SetValue(s.GetAutoDock());
    m_enableAlarmCheck->SetValue(s.GetEnableAlarm());
    m_autoRefreshCheck->SetValue(s.GetAutoRefresh());
    m_alwaysTopCheck->SetValue(s.GetAlwaysTop());
    m_autoStartCheck->SetValue(s.GetAutoStart());
    m_noBorderCheck->SetValue(s.GetNoBorder());
    m_showHeaderCheck->SetValue(s.GetShowHeader());
    m_showCodeCheck->SetValue(s.GetShowCode());
    m_showNameCheck->SetValue(s.GetShowName());
    m_showPriceCheck->SetValue(s.GetShowPrice());
    m_showPercCheck->SetValue(s.GetShowPerc());
    m_directCallCheck->SetValue(s.GetDirectCall());
    m_autoProxyCheck->SetValue(s.GetAutoProxy());

    m_proxyServerText->ChangeValue(s.GetProxyServer());
    m_proxyPortText->ChangeValue(s.GetProxyPort());
    m_proxyUserText->ChangeValue(s.GetProxyUser());
    m_proxyPasswordText->ChangeValue(s.GetProxyPassword());

    ApplyProxyEnabling();
    ApplyRefreshEnabling();

    m_mFromTime->SetTime(s.MFromToday());
    m_mToTime->SetTime(s.MToToday());
    m_lFromTime->SetTime(s.LFromToday());
    m_lToTime->SetTime(s.LToToday());

    m_hideShortcut->SetShortcut(s.GetHide());
    m_moveUpShortcut->SetShortcut(s.GetMoveUp());
    m_moveDownShortcut->SetShortcut(s.GetMoveDown());
    m_addShortcut->SetShortcut(s.GetAdd());
    m_deleteShortcut->SetShortcut(s.GetDelete());
}

void FormOption::ApplyRefreshEnabling() {
    const RefreshEnabling e = RefreshEnablingFor(m_autoRefreshCheck->GetValue());
    m_frequencySpin->Enable(e.interval);
    m_weekendCheck->Enable(e.weekend);
    for (TimeTextCtrl* field : timeFields_)
        field->Enable(e.timeFields);
}

void FormOption::ApplyProxyEnabling() {
    const ProxyEnabling e = ProxyEnablingFor(m_directCallCheck->GetValue(), m_autoProxyCheck->GetValue());
    m_autoProxyCheck->Enable(e.autoProxy);
    m_proxyServerText->Enable(e.server);
    m_proxyPortText->Enable(e.port);
    m_proxyUserText->Enable(e.user);
    m_proxyPasswordText->Enable(e.password);
    // Only on the network page: a field on a hidden page would swallow the keys unseen.
    if (m_proxyServerText->IsShownOnScreen())
        m_proxyServerText->SetFocus();
}

void FormOption::OnAutoRefreshCheck(wxCommandEvent&) {
    ApplyRefreshEnabling();
}

void FormOption::OnDirectCallCheck(wxCommandEvent&) {
    ApplyProxyEnabling();
}

void FormOption::OnAutoProxyCheck(wxCommandEvent&) {
    ApplyProxyEnabling();
}

void FormOption::OnTimeSpin(wxSpinEvent& event) {
    int i = 0;
    while (i < kTimeFields && timeSpins_[i] != event.GetEventObject())
        ++i;
    if (i == kTimeFields) {
        event.Skip();
        return;
    }
    TimeTextCtrl* field = timeFields_[i];
    // The caret first: GTK selects the whole text of a field that gets the focus anew.
    const long caret = field->GetInsertionPoint();
    field->SetFocus();
    field->segment = SegmentOfCaret(caret);
    const TimeSpinStep step = TimeSpinStepFor(spinValues_[i], event.GetPosition());
    field->SetTime(AddSegmentUnit(field->time, field->segment, step.steps));
    field->ShowTime();
    spinValues_[i] = step.remember;
    if (step.resetSpin)
        timeSpins_[i]->SetValue(0);
    event.Skip();
}

void FormOption::ApplySettings() {
    Settings& s = Settings::Instance();
    if (const int source = m_dataSourceRadio->GetSelection(); source != s.GetDataSource())
        s.SetDataSource(source);
    if (const int frequency = m_frequencySpin->GetValue(); frequency != s.GetFrequency())
        s.SetFrequency(frequency);

    const std::pair<wxColourPickerCtrl*,
                    std::pair<wxString (Settings::*)() const, void (Settings::*)(const wxString&)>>
        colours[] = {{m_upColourPicker, {&Settings::GetUpColor, &Settings::SetUpColor}},
                     {m_downColourPicker, {&Settings::GetDownColor, &Settings::SetDownColor}},
                     {m_equalColourPicker, {&Settings::GetEqualColor, &Settings::SetEqualColor}},
                     {m_backgroundPicker, {&Settings::GetBackground, &Settings::SetBackground}}};
    for (const auto& [picker, accessors] : colours) {
        const wxString text = ColourSettingText(picker->GetColour());
        if (text != (s.*accessors.first)())
            (s.*accessors.second)(text);
    }

    if (const int transparent = m_transparencySlider->GetValue(); transparent != s.GetTransparent())
        s.SetTransparent(transparent);

    using BoolKey = std::pair<bool (Settings::*)() const, void (Settings::*)(bool)>;
    auto applyCheck = [&s](wxCheckBox* check, BoolKey key) {
        if (check->GetValue() != (s.*key.first)())
            (s.*key.second)(check->GetValue());
    };
    applyCheck(m_weekendCheck, {&Settings::GetStopRefreshOnWeekend, &Settings::SetStopRefreshOnWeekend});
    applyCheck(m_autoDockCheck, {&Settings::GetAutoDock, &Settings::SetAutoDock});
    applyCheck(m_enableAlarmCheck, {&Settings::GetEnableAlarm, &Settings::SetEnableAlarm});
    applyCheck(m_directCallCheck, {&Settings::GetDirectCall, &Settings::SetDirectCall});
    applyCheck(m_autoProxyCheck, {&Settings::GetAutoProxy, &Settings::SetAutoProxy});

    using TextKey = std::pair<wxString (Settings::*)() const, void (Settings::*)(const wxString&)>;
    auto applyText = [&s](const wxString& value, TextKey key) {
        if (value != (s.*key.first)())
            (s.*key.second)(value);
    };
    applyText(m_proxyServerText->GetValue(), {&Settings::GetProxyServer, &Settings::SetProxyServer});
    applyText(m_proxyPortText->GetValue(), {&Settings::GetProxyPort, &Settings::SetProxyPort});
    applyText(m_proxyUserText->GetValue(), {&Settings::GetProxyUser, &Settings::SetProxyUser});
    applyText(m_proxyPasswordText->GetValue(), {&Settings::GetProxyPassword, &Settings::SetProxyPassword});

    applyCheck(m_autoRefreshCheck, {&Settings::GetAutoRefresh, &Settings::SetAutoRefresh});
    applyCheck(m_showHeaderCheck, {&Settings::GetShowHeader, &Settings::SetShowHeader});
    applyCheck(m_showCodeCheck, {&Settings::GetShowCode, &Settings::SetShowCode});
    applyCheck(m_showNameCheck, {&Settings::GetShowName, &Settings::SetShowName});
    applyCheck(m_showPriceCheck, {&Settings::GetShowPrice, &Settings::SetShowPrice});
    applyCheck(m_showPercCheck, {&Settings::GetShowPerc, &Settings::SetShowPerc});
    applyCheck(m_alwaysTopCheck, {&Settings::GetAlwaysTop, &Settings::SetAlwaysTop});
    applyCheck(m_noBorderCheck, {&Settings::GetNoBorder, &Settings::SetNoBorder});

    // The setting follows the session entry: a failure leaves both as they were, silently.
    if (const bool autoStart = m_autoStartCheck->GetValue();
        autoStart != s.GetAutoStart() && SetAutoRun(autoStart))
        s.SetAutoStart(autoStart);

    applyText(m_mFromTime->GetValue(), {&Settings::GetMFrom, &Settings::SetMFrom});
    applyText(m_mToTime->GetValue(), {&Settings::GetMTo, &Settings::SetMTo});
    applyText(m_lFromTime->GetValue(), {&Settings::GetLFrom, &Settings::SetLFrom});
    applyText(m_lToTime->GetValue(), {&Settings::GetLTo, &Settings::SetLTo});

    applyText(m_hideShortcut->GetShortcut(), {&Settings::GetHide, &Settings::SetHide});
    applyText(m_moveUpShortcut->GetShortcut(), {&Settings::GetMoveUp, &Settings::SetMoveUp});
    applyText(m_moveDownShortcut->GetShortcut(), {&Settings::GetMoveDown, &Settings::SetMoveDown});
    applyText(m_addShortcut->GetShortcut(), {&Settings::GetAdd, &Settings::SetAdd});
    applyText(m_deleteShortcut->GetShortcut(), {&Settings::GetDelete, &Settings::SetDelete});

    PostOptionsApplied();
}

void FormOption::PostOptionsApplied() {
    if (wxWindow* parent = GetParent())
        wxQueueEvent(parent, new wxCommandEvent(EVT_OPTIONS_APPLIED, 1));
}

void FormOption::OnApplyClick(wxCommandEvent&) {
    ApplySettings();
}

void FormOption::OnOkClick(wxCommandEvent&) {
    ApplySettings();
    Finish(1);
}

void FormOption::OnCancelClick(wxCommandEvent&) {
    Finish(0); // what "应用" or "恢复默认设置" wrote stays written
}

void FormOption::Finish(int result) {
    SetReturnCode(result);
    EndDialog(result);
}

void FormOption::OnRestoreDefaultsClick(wxCommandEvent&) {
    wxMessageDialog ask(this, T("您的操作将恢复所有设置到默认状态，请确认是否继续."), T("恢复默认设置"),
                        wxYES_NO | wxICON_EXCLAMATION);
    if (ask.ShowModal() != wxID_YES)
        return;
    RestoreDefaults();
}

void FormOption::RestoreDefaults() {
    Settings& s = Settings::Instance();
    s.SetDataSource(0);
    s.SetFrequency(10);
    s.SetUpColor("red");
    s.SetDownColor("blue");
    s.SetEqualColor("black");
    s.SetBackground("rgb(232, 234, 191)");
    s.SetMFrom("09:20:00");
    s.SetMTo("11:35:00");
    s.SetLFrom("12:55:00");
    s.SetLTo("15:05:00");
    s.SetTransparent(220);
    if (wxWindow* parent = GetParent())
        parent->SetTransparent(220);
    s.SetStopRefreshOnWeekend(true);
    s.SetAutoDock(true);
    s.SetEnableAlarm(true);
    s.SetAutoRefresh(true);
    s.SetAlwaysTop(true);
    s.SetNoBorder(false);
    s.SetDirectCall(false);
    s.SetAutoProxy(true);
    s.SetProxyServer("");
    s.SetProxyPort("");
    s.SetProxyUser("");
    s.SetProxyPassword("");
    s.SetShowHeader(true);
    s.SetShowCode(true);
    s.SetShowName(true);
    s.SetShowPrice(true);
    s.SetShowPerc(true);
    s.SetAutoStart(false);
    SetAutoRun(false);
    s.SetHide("3,313");
    s.SetMoveUp("3,315");
    s.SetMoveDown("3,317");
    s.SetAdd("3,322");
    s.SetDelete("3,312");
    PostOptionsApplied();
    LoadControls();
}

void FormOption::ShowHelp(const char* message) {
    wxMessageBox(T(message), "Tickora", wxOK | wxICON_INFORMATION, this);
}

void FormOption::OnAlarmHelpClick(wxHyperlinkEvent&) {
    ShowHelp(kAlarmHelp);
}

void FormOption::OnAutoRefreshHelpClick(wxHyperlinkEvent&) {
    ShowHelp(kAutoRefreshHelp);
}

void FormOption::OnNoBorderHelpClick(wxHyperlinkEvent&) {
    ShowHelp(kNoBorderHelp);
}

void FormOption::OnAlwaysTopHelpClick(wxHyperlinkEvent&) {
    ShowHelp(kAlwaysTopHelp);
}

void FormOption::OnAutoDockHelpClick(wxHyperlinkEvent&) {
    ShowHelp(kAutoDockHelp);
}
