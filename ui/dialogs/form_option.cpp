#include "ui/dialogs/form_option.h"

#include "base/ui_text.h"
#include "platform/autostart.h"
#include "store/settings.h"
#include "ui/common/app_events.h"
#include "ui/common/app_icon.h"
#include "ui/dialogs/number_text_ctrl.h"
#include "ui/dialogs/shortcut_text_ctrl.h"
#include "ui/dialogs/time_text_ctrl.h"
#include "ui/logic/option_rules.h"
#include "ui/logic/time_input_rules.h"
#include "ui/logic/ui_texts.h"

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

    namespace K = SettingsKeys;
    bindings_ = {
        {m_dataSourceRadio, K::DataSource, DataSourceSelection},
        {m_frequencySpin, K::Frequency},
        {m_upColourPicker, K::UpColor},
        {m_downColourPicker, K::DownColor},
        {m_equalColourPicker, K::EqualColor},
        {m_backgroundPicker, K::Background},
        {m_transparencySlider, K::Transparent},
        {m_weekendCheck, K::StopRefreshOnWeekend},
        {m_holidayCheck, K::StopRefreshOnHoliday},
        {m_autoDockCheck, K::AutoDock},
        {m_enableAlarmCheck, K::EnableAlarm},
        {m_directCallCheck, K::DirectCall},
        {m_autoProxyCheck, K::AutoProxy},
        {m_proxyServerText, K::ProxyServer},
        {m_proxyPortText, K::ProxyPort},
        {m_proxyUserText, K::ProxyUser},
        {m_proxyPasswordText, K::ProxyPassword},
        {m_autoRefreshCheck, K::AutoRefresh},
        {m_showHeaderCheck, K::ShowHeader},
        {m_showCodeCheck, K::ShowCode},
        {m_showNameCheck, K::ShowName},
        {m_showPriceCheck, K::ShowPrice},
        {m_showPercCheck, K::ShowPerc},
        {m_showSharesCheck, K::ShowShares},
        {m_showMarketValueCheck, K::ShowMarketValue},
        {m_showTodayProfitCheck, K::ShowTodayProfit},
        {m_showProfitCheck, K::ShowProfit},
        {m_showProfitPercCheck, K::ShowProfitPerc},
        {m_showSparklineCheck, K::ShowSparkline},
        {m_alwaysTopCheck, K::AlwaysTop},
        {m_noBorderCheck, K::NoBorder},
        // The setting follows the session entry: a failure leaves both as they were, silently.
        {m_autoStartCheck, K::AutoStart, SetAutoRun},
        {m_trayIconCheck, K::TrayIcon},
        {m_mFromTime, K::MFrom},
        {m_mToTime, K::MTo},
        {m_lFromTime, K::LFrom},
        {m_lToTime, K::LTo},
        {m_hideShortcut, K::Hide},
        {m_moveUpShortcut, K::MoveUp},
        {m_moveDownShortcut, K::MoveDown},
        {m_addShortcut, K::Add},
        {m_deleteShortcut, K::Delete},
    };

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
    for (const OptionBinding& binding : bindings_)
        binding.Load(s);
    ApplyProxyEnabling();
    ApplyRefreshEnabling();
}

void FormOption::ApplyRefreshEnabling() {
    const RefreshEnabling e = RefreshEnablingFor(m_autoRefreshCheck->GetValue());
    m_frequencySpin->Enable(e.interval);
    m_weekendCheck->Enable(e.weekend);
    m_holidayCheck->Enable(e.weekend); // 节假日不刷新 goes with 周末不刷新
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
    for (const OptionBinding& binding : bindings_)
        binding.Apply(s);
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

void FormOption::OnRestoreDefaultsClick(wxCommandEvent&) {
    wxMessageDialog ask(this, T("您的操作将恢复所有设置到默认状态，请确认是否继续."), T(kRestoreDefaultsText),
                        wxYES_NO | wxICON_EXCLAMATION);
    if (ask.ShowModal() != wxID_YES)
        return;
    RestoreDefaults();
}

// Every bound key back to its default, written whether or not it changes; the window geometry and
// the stock data are left alone. The main window takes the transparency at once.
void FormOption::RestoreDefaults() {
    Settings& s = Settings::Instance();
    for (const OptionBinding& binding : bindings_)
        binding.Restore(s);
    if (wxWindow* parent = GetParent())
        parent->SetTransparent(static_cast<wxByte>(s.GetTransparent()));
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
