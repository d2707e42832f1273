// The options dialog on its own: loading, applying, restoring, the session autostart entry.
#include "gui_support.h"
#include "option_dialog_support.h"
#include "platform/autostart.h"
#include "platform/desktop_entry.h"
#include "store/settings.h"
#include "ui/common/app_events.h"
#include "ui/dialogs/shortcut_text_ctrl.h"
#include "ui/dialogs/time_text_ctrl.h"
#include "unit/test_support.h"

#include <wx/clrpicker.h>
#include <wx/hyperlink.h>
#include <wx/listbook.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <fstream>
#include <optional>

#ifdef __WXMSW__
#include <windows.h>
#include <wx/msw/registry.h>
#endif

namespace {

// This test program's path, read on its own (not through the code under test).
std::string SelfPath() {
#ifdef __WXMSW__
    // GetModuleFileNameW returns the number of wide characters it wrote, and that count is used as
    // the string's length.
    wchar_t path[MAX_PATH];
    const DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return wxString(path, n).utf8_string();
#else
    // On Linux, /proc/self/exe is a link to the running executable.
    return std::filesystem::read_symlink("/proc/self/exe").string();
#endif
}

// The session autostart entry's text: the desktop file (Linux) or the Run value (Windows); none
// when there is no entry.
std::optional<std::string> AutostartEntry() {
#ifdef __WXMSW__
    // The entry is the value named "Tickora" under the current user's Run key. A missing key, a
    // missing value or a failed query all count as no entry.
    wxRegKey key(wxRegKey::HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    wxString value;
    if (!key.Exists() || !key.HasValue("Tickora") || !key.QueryValue("Tickora", value))
        return std::nullopt;
    return value.utf8_string();
#else
    if (!std::filesystem::exists(AutostartEntryPath()))
        return std::nullopt;
    // Read in binary and whole, so a test can compare the exact bytes with the expected desktop
    // file.
    std::ifstream in(AutostartEntryPath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
#endif
}

// Stands in for the main window: counts the options-applied events, records transparency.
class ParentFrame : public wxFrame {
public:
    ParentFrame() : wxFrame(nullptr, wxID_ANY, "parent") {
        // The dialog queues this event on its parent after applying. The count tells how many
        // applies arrived, and the id tells which kind.
        Bind(EVT_OPTIONS_APPLIED, [this](wxCommandEvent& e) {
            ++applied;
            lastId = e.GetId();
        });
    }
    // Records the alpha the dialog asks for instead of changing the window. -1 in transparency
    // means it was never called.
    bool SetTransparent(wxByte alpha) override {
        transparency = alpha;
        return true;
    }
    int applied = 0;
    int lastId = 0;
    int transparency = -1;
};

class OptionDialog : public ::testing::Test {
protected:
    // A new parent for each test keeps the counters and the transparency from earlier tests out of
    // the checks.
    void SetUp() override { parent_ = new ParentFrame; }
    // The dialog goes before its parent, and Pump lets the pending destroys run. Settings::Destroy
    // comes last so the next test installs a fresh singleton.
    void TearDown() override {
        if (dialog_)
            dialog_->Destroy();
        parent_->Destroy();
        Pump(20);
        Settings::Destroy();
    }
    FormOption* Open(const std::string& ini = "", int page = FormOption::PageGeneral) {
        // With no text, no file is written, so Settings read defaults and a test can check that
        // nothing was ever saved.
        if (!ini.empty())
            home_.Write("Tickora.ini", ini);
        Settings::Install(std::make_unique<Settings>(home_.File("Tickora.ini")));
        dialog_ = new FormOption(parent_, page, wxString::FromUTF8("设置"), wxSize(500, 400));
        // InitDialog loads every control from the installed Settings.
        dialog_->InitDialog();
        return dialog_;
    }
    std::string Ini() const { return home_.Read("Tickora.ini"); }
    // Wrapping both sides in newlines makes only whole lines match: "Frequency=5" does not match
    // "Frequency=50", and "Hide=" does not match "Hide=4,344". The line must end with a newline in
    // the file.
    bool IniHas(const std::string& line) const {
        return ("\n" + Ini()).find("\n" + line + "\n") != std::string::npos;
    }
    template <typename W> W* C(const char* name) { return Control<W>(dialog_, name); }
    // Lets the queued options-applied events arrive.
    int AppliedEvents() {
        Pump(30);
        return parent_->applied;
    }

    TempHome home_;
    ParentFrame* parent_ = nullptr;
    FormOption* dialog_ = nullptr;
};

// Keys missing from this text keep their defaults in the dialog, as LoadShows checks with
// Background, LTo and the two stop-refresh boxes.
const char* const kCustom =
    "[Preference]\nDataSource=1\nFrequency=30\nAutoDock=False\nAlwaysTop=False\n"
    "[Refresh]\nMFrom=09:30:00\n"
    "[Shortcut]\nHide=4,344\n"
    "[UI]\nTransparent=180\nUpColor=rgb(1, 2, 3)\nDownColor=white\nShowCode=False\n"
    "[Network]\nDirectCall=False\nAutoProxy=False\nProxyServer=proxy.lan\nProxyPort=8080\n";

} // namespace

TEST_F(OptionDialog, LoadShowsTheStoredValuesAndTheFixedControls) {
    Open(kCustom, FormOption::PageDataSource);
    EXPECT_EQ(FormOptionTestAccess::PageIndex(*dialog_), FormOption::PageDataSource);
    EXPECT_EQ(C<wxRadioBox>("DataSource")->GetSelection(), 1);
    EXPECT_EQ(C<wxSpinCtrl>("Frequency")->GetValue(), 30);
    EXPECT_EQ(C<wxColourPickerCtrl>("UpColor")->GetColour(), wxColour(1, 2, 3));
    EXPECT_EQ(C<wxColourPickerCtrl>("DownColor")->GetColour(), wxColour(255, 255, 255));
    // Background is not in kCustom, so the default colour shows.
    EXPECT_EQ(C<wxColourPickerCtrl>("Background")->GetColour(), wxColour(232, 234, 191));
    EXPECT_EQ(C<wxSlider>("Transparent")->GetValue(), 180);
    EXPECT_FALSE(C<wxCheckBox>("AutoDock")->GetValue());
    EXPECT_FALSE(C<wxCheckBox>("AlwaysTop")->GetValue());
    EXPECT_TRUE(C<wxCheckBox>("StopRefreshOnWeekend")->GetValue());
    EXPECT_TRUE(C<wxCheckBox>("StopRefreshOnHoliday")->GetValue());
    EXPECT_FALSE(C<wxCheckBox>("ShowCode")->GetValue());
    EXPECT_EQ(C<wxTextCtrl>("ProxyServer")->GetValue(), "proxy.lan");
    EXPECT_EQ(C<wxTextCtrl>("ProxyPort")->GetValue(), "8080");
    EXPECT_EQ(C<TimeTextCtrl>("MFrom")->GetValue(), "09:30:00");
    EXPECT_EQ(C<TimeTextCtrl>("LTo")->GetValue(), "15:05:00");
    EXPECT_EQ(C<ShortcutTextCtrl>("Hide")->GetShortcut(), "4,344");
    // The stored text and the text shown in the field differ; the field shows the key names.
    EXPECT_EQ(C<ShortcutTextCtrl>("Hide")->GetValue(), "Shift + F5");
    // Add is not in kCustom, so its default shortcut shows.
    EXPECT_EQ(C<ShortcutTextCtrl>("Add")->GetShortcut(), "3,322");

    // Shown but never editable.
    EXPECT_FALSE(C<wxSpinCtrl>("Timeout")->IsEnabled());
    // The timeout is shown as 5 but never enabled.
    EXPECT_EQ(C<wxSpinCtrl>("Timeout")->GetValue(), 5);
    for (const char* fixed : {"ShowTime", "SingleInstance"}) {
        EXPECT_TRUE(C<wxCheckBox>(fixed)->GetValue()) << fixed;
        EXPECT_FALSE(C<wxCheckBox>(fixed)->IsEnabled()) << fixed;
    }
    EXPECT_TRUE(C<wxTextCtrl>("ProxyPassword")->HasFlag(wxTE_PASSWORD));
    EXPECT_EQ(C<wxRadioBox>("DataSource")->GetCount(), 3u);
    EXPECT_EQ(C<wxRadioBox>("DataSource")->GetString(2), wxString::FromUTF8("腾讯财经"));
}

// The password is set in memory and LoadControls puts it into the field. Apply then meets controls
// that all match the settings.
TEST_F(OptionDialog, ApplyWithoutChangesWritesNothingButTellsTheMainWindow) {
    Open(kCustom);
    Settings::Instance().SetProxyPassword("s3cret pass");
    dialog_->LoadControls();
    const std::string before = Ini();
    Click(dialog_, "应用");
    // Apply with no change leaves the file byte for byte as it was, but each Apply still sends one
    // event with id 1.
    EXPECT_EQ(Ini(), before);
    EXPECT_EQ(AppliedEvents(), 1);
    EXPECT_EQ(parent_->lastId, 1);
    Click(dialog_, "应用");
    EXPECT_EQ(AppliedEvents(), 2);
    EXPECT_EQ(Ini(), before);
    // The password is never in the file in clear.
    EXPECT_EQ(Ini().find("s3cret"), std::string::npos);
}

// Frequency 0 loads as the spin's minimum 5, Transparent 300 as the slider's top 255, and the
// unknown source 7 as index 0. Apply then stores these clamped values.
TEST_F(OptionDialog, OutOfRangeNumbersAreStoredAsTheNearestLimit) {
    Open("[Preference]\nFrequency=0\nDataSource=7\n[UI]\nTransparent=300\n");
    EXPECT_EQ(C<wxSpinCtrl>("Frequency")->GetValue(), 5);
    EXPECT_EQ(C<wxSlider>("Transparent")->GetValue(), 255);
    EXPECT_EQ(C<wxRadioBox>("DataSource")->GetSelection(), 0); // any unknown source is Sina
    Click(dialog_, "应用");
    EXPECT_TRUE(IniHas("Frequency=5"));
    EXPECT_TRUE(IniHas("Transparent=255"));
    EXPECT_TRUE(IniHas("DataSource=0"));
}

// Starts from defaults with no file, sets every editable control away from them, and checks that
// one Apply writes each key.
TEST_F(OptionDialog, EveryControlWritesItsKey) {
    Open();
    C<wxRadioBox>("DataSource")->SetSelection(2);
    C<wxSpinCtrl>("Frequency")->SetValue(45);
    C<wxColourPickerCtrl>("UpColor")->SetColour(wxColour(1, 2, 3));
    C<wxColourPickerCtrl>("DownColor")->SetColour(wxColour(255, 0, 0));
    C<wxColourPickerCtrl>("EqualColor")->SetColour(wxColour(0, 0, 255));
    C<wxColourPickerCtrl>("Background")->SetColour(wxColour(255, 255, 255));
    C<wxSlider>("Transparent")->SetValue(100);
    for (const char* name :
         {"StopRefreshOnWeekend", "AutoDock", "EnableAlarm", "AutoProxy", "AutoRefresh", "ShowHeader",
          "ShowCode", "ShowName", "ShowPrice", "ShowPerc", "AlwaysTop", "TrayIcon"})
        C<wxCheckBox>(name)->SetValue(false);
    C<wxCheckBox>("StopRefreshOnHoliday")->SetValue(false);
    C<wxCheckBox>("NoBorder")->SetValue(true);
    C<wxCheckBox>("DirectCall")->SetValue(true);
    for (const char* name : {"ShowShares", "ShowMarketValue", "ShowTodayProfit", "ShowProfit",
                             "ShowProfitPerc", "ShowSparkline"})
        C<wxCheckBox>(name)->SetValue(true);
    C<wxTextCtrl>("ProxyServer")->ChangeValue("10.0.0.1");
    C<wxTextCtrl>("ProxyPort")->ChangeValue("3128");
    C<wxTextCtrl>("ProxyUser")->ChangeValue("li lei");
    C<wxTextCtrl>("ProxyPassword")->ChangeValue("pa ss;word");
    const wxDateTime today = wxDateTime::Today();
    C<TimeTextCtrl>("MFrom")->SetTime(Settings::TimeOnDay(today, "09:25:00"));
    C<TimeTextCtrl>("MTo")->SetTime(Settings::TimeOnDay(today, "11:30:00"));
    C<TimeTextCtrl>("LFrom")->SetTime(Settings::TimeOnDay(today, "13:00:00"));
    C<TimeTextCtrl>("LTo")->SetTime(Settings::TimeOnDay(today, "15:00:00"));
    C<ShortcutTextCtrl>("Hide")->SetShortcut("2,72");
    C<ShortcutTextCtrl>("MoveUp")->SetShortcut("1,315");
    C<ShortcutTextCtrl>("MoveDown")->SetShortcut("1,317");
    C<ShortcutTextCtrl>("Add")->SetShortcut("4,345");
    C<ShortcutTextCtrl>("Delete")->SetShortcut("8,127");
    Click(dialog_, "应用");

    // Colours that have a plain name are written as the name (red, blue, white); others as
    // rgb(...).
    for (const char* line : {"DataSource=2",
                             "Frequency=45",
                             "UpColor=rgb(1, 2, 3)",
                             "DownColor=red",
                             "EqualColor=blue",
                             "Background=white",
                             "Transparent=100",
                             "StopRefreshOnWeekend=False",
                             "StopRefreshOnHoliday=False",
                             "AutoDock=False",
                             "EnableAlarm=False",
                             "DirectCall=True",
                             "AutoProxy=False",
                             "ProxyServer=10.0.0.1",
                             "ProxyPort=3128",
                             "ProxyUser=li lei",
                             "AutoRefresh=False",
                             "ShowHeader=False",
                             "ShowCode=False",
                             "ShowName=False",
                             "ShowPrice=False",
                             "ShowPerc=False",
                             "ShowShares=True",
                             "ShowMarketValue=True",
                             "ShowTodayProfit=True",
                             "ShowProfit=True",
                             "ShowProfitPerc=True",
                             "ShowSparkline=True",
                             "AlwaysTop=False",
                             "NoBorder=True",
                             "TrayIcon=False",
                             "MFrom=09:25:00",
                             "MTo=11:30:00",
                             "LFrom=13:00:00",
                             "LTo=15:00:00",
                             "Hide=2,72",
                             "MoveUp=1,315",
                             "MoveDown=1,317",
                             "Add=4,345",
                             "Delete=8,127"})
        EXPECT_TRUE(IniHas(line)) << line << "\n" << Ini();
    // The password is kept in memory as typed, but never in clear in the file.
    EXPECT_EQ(Settings::Instance().GetProxyPassword(), "pa ss;word");
    EXPECT_EQ(Ini().find("pa ss;word"), std::string::npos);
    // A new settings object reads the same values back, the password included.
    Settings again(home_.File("Tickora.ini"));
    EXPECT_EQ(again.GetProxyPassword(), "pa ss;word");
    EXPECT_EQ(again.GetDataSource(), 2);
}

TEST_F(OptionDialog, ProxyControlsFollowTheTwoCheckBoxes) {
    // The network page. AutoProxy is on by default, which disables the server and port but not the
    // user field.
    Open("", FormOption::PageNetwork);
    auto enabled = [this](const char* name) { return dialog_->FindWindow(name)->IsEnabled(); };
    // Defaults: auto-detect on, so no server or port.
    EXPECT_TRUE(enabled("AutoProxy"));
    EXPECT_FALSE(enabled("ProxyServer"));
    EXPECT_FALSE(enabled("ProxyPort"));
    EXPECT_TRUE(enabled("ProxyUser"));

    // DirectCall disables all five proxy controls, AutoProxy included.
    Check(dialog_, "DirectCall", true);
    for (const char* name : {"AutoProxy", "ProxyServer", "ProxyPort", "ProxyUser", "ProxyPassword"})
        EXPECT_FALSE(enabled(name)) << name;

    // Unticking DirectCall brings back the user and password. The server stays off while AutoProxy
    // is still ticked.
    Check(dialog_, "DirectCall", false);
    EXPECT_TRUE(enabled("ProxyUser"));
    EXPECT_TRUE(enabled("ProxyPassword"));
    EXPECT_FALSE(enabled("ProxyServer"));

    // With both boxes unticked, every proxy control is enabled.
    Check(dialog_, "AutoProxy", false);
    for (const char* name : {"AutoProxy", "ProxyServer", "ProxyPort", "ProxyUser", "ProxyPassword"})
        EXPECT_TRUE(enabled(name)) << name;
}

TEST_F(OptionDialog, AutoRefreshSwitchesTheRefreshRulesButNotTheSpinButtons) {
    Open();
    // Turning auto refresh off disables the frequency, the stop rules and the four time fields,
    // while their spin buttons stay enabled.
    Check(dialog_, "AutoRefresh", false);
    for (const char* name :
         {"Frequency", "StopRefreshOnWeekend", "StopRefreshOnHoliday", "MFrom", "MTo", "LFrom", "LTo"})
        EXPECT_FALSE(dialog_->FindWindow(name)->IsEnabled()) << name;
    for (const char* name : {"MFromSpin", "MToSpin", "LFromSpin", "LToSpin"})
        EXPECT_TRUE(dialog_->FindWindow(name)->IsEnabled()) << name;
    Check(dialog_, "AutoRefresh", true);
    for (const char* name :
         {"Frequency", "StopRefreshOnWeekend", "StopRefreshOnHoliday", "MFrom", "MTo", "LFrom", "LTo"})
        EXPECT_TRUE(dialog_->FindWindow(name)->IsEnabled()) << name;
}

TEST_F(OptionDialog, TimeSpinStepsTheSegmentOfTheCaretOnlyOnSingleSteps) {
    Open();
    auto* field = C<TimeTextCtrl>("MFrom");
    auto* spin = C<wxSpinButton>("MFromSpin");
    // The default morning start; the spin's range of -1000 to 10000 matters for the wrap-around
    // checked below.
    ASSERT_EQ(field->GetValue(), "09:20:00");
    EXPECT_EQ(spin->GetMin(), -1000);
    EXPECT_EQ(spin->GetMax(), 10000);
    // Moves the spin to value and sends the wxEVT_SPIN a real spin sends. The control acts on the
    // difference from its last position, so only a difference of ±1 is a step.
    auto turn = [spin](int value) {
        spin->SetValue(value);
        wxSpinEvent event(wxEVT_SPIN, spin->GetId());
        event.SetPosition(value);
        event.SetEventObject(spin);
        spin->GetEventHandler()->ProcessEvent(event);
    };
    // Caret at 4 lies in "20", the minutes of 09:20:00. The step then selects characters 3 to 5,
    // the minutes.
    field->SetInsertionPoint(4); // in the minutes
    turn(1);
    EXPECT_EQ(field->GetValue(), "09:21:00");
    long from = 0, to = 0;
    field->GetSelection(&from, &to);
    EXPECT_EQ(from, 3);
    EXPECT_EQ(to, 5);
    // 1 → 6 is a jump of five, so the field is unchanged. 6 → 5 is then a single step down, back
    // to 09:20:00.
    turn(6); // typed: a jump of five is no step
    EXPECT_EQ(field->GetValue(), "09:21:00");
    turn(5);
    EXPECT_EQ(field->GetValue(), "09:20:00");

    // The other spins keep their own count: the afternoon end steps from its own 0.
    auto* lto = C<TimeTextCtrl>("LTo");
    lto->SetInsertionPoint(1); // hours
    auto* ltoSpin = C<wxSpinButton>("LToSpin");
    // LToSpin starts at its own 0, so 0 → 1 is one step up: the hour of the default 15:05:00
    // becomes 16.
    ltoSpin->SetValue(1);
    wxSpinEvent up(wxEVT_SPIN, ltoSpin->GetId());
    up.SetPosition(1);
    up.SetEventObject(ltoSpin);
    ltoSpin->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(lto->GetValue(), "16:05:00");

    // At the top of its range the spin goes back to 0 and keeps stepping both ways.
    field->SetInsertionPoint(7); // seconds
    // 5 → 9999 is a jump and is ignored. 9999 → 10000 steps the seconds to 01, and at the top the
    // spin is reset to 0. 0 → 1 then steps again, to 02.
    turn(9999);
    turn(10000);
    EXPECT_EQ(field->GetValue(), "09:20:01");
    EXPECT_EQ(spin->GetValue(), 0);
    turn(1);
    EXPECT_EQ(field->GetValue(), "09:20:02");
}

TEST_F(OptionDialog, BackspaceClearsAShortcutAndOkStoresTheEmptyText) {
    Open();
    auto* hide = C<ShortcutTextCtrl>("Hide");
    // Backspace on a shortcut field clears the shortcut, and Ok then stores the key with empty
    // text.
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_BACK;
    key.SetEventObject(hide);
    hide->GetEventHandler()->ProcessEvent(key);
    EXPECT_EQ(hide->GetValue(), "");
    Click(dialog_, "确定");
    EXPECT_TRUE(IniHas("Hide=")) << Ini();
    EXPECT_EQ(Settings::Instance().GetHide(), "");
    // Ok ends with return code 1 and sends one applied event, like Apply.
    EXPECT_EQ(dialog_->GetReturnCode(), 1);
    EXPECT_EQ(AppliedEvents(), 1);
}

TEST_F(OptionDialog, CancelAndTheCloseBoxWriteNothing) {
    Open();
    // The new frequency of 60 is dropped: Cancel ends with 0, and the close box runs neither Ok
    // nor Cancel. No event arrives, no file is created, and memory keeps the default 10.
    C<wxSpinCtrl>("Frequency")->SetValue(60);
    Click(dialog_, "取消");
    EXPECT_EQ(dialog_->GetReturnCode(), 0);
    dialog_->Close(); // the close box: neither "确定" nor "取消" runs
    EXPECT_EQ(AppliedEvents(), 0);
    EXPECT_FALSE(std::filesystem::exists(home_.File("Tickora.ini")));
    EXPECT_EQ(Settings::Instance().GetFrequency(), 10);
}

TEST_F(OptionDialog, RestoreDefaultsAnsweredNoChangesNothing) {
    Open(kCustom);
    const std::string before = Ini();
    ExpectMessage::Seen seen;
    // wxTEST_DIALOG answers the confirmation with No and records what was shown. The file, the
    // events and the transparency must all stay untouched.
    wxTEST_DIALOG(Click(dialog_, "恢复默认设置"), ExpectMessage(wxID_NO, &seen));
    EXPECT_EQ(seen.message, wxString::FromUTF8("您的操作将恢复所有设置到默认状态，请确认是否继续."));
    EXPECT_EQ(seen.caption, wxString::FromUTF8("恢复默认设置"));
    EXPECT_TRUE(seen.style & wxYES_NO);
    EXPECT_TRUE(seen.style & wxICON_EXCLAMATION);
    EXPECT_EQ(Ini(), before);
    EXPECT_EQ(AppliedEvents(), 0);
    EXPECT_EQ(parent_->transparency, -1);
}

// Restore with Yes. It starts with autostart on and an entry written, a password set and loaded,
// and a watch list that must survive.
TEST_F(OptionDialog, RestoreDefaultsAnsweredYesRewritesEveryKeyAndReloads) {
    Open(std::string(kCustom) + "[Stock]\nCode=sh600000\n");
    Settings::Instance().SetAutoStart(true);
    ASSERT_TRUE(SetAutoRun(true));
    Settings::Instance().SetProxyPassword("secret");
    dialog_->LoadControls();
    ExpectMessage::Seen seen;
    wxTEST_DIALOG(Click(dialog_, "恢复默认设置"), ExpectMessage(wxID_YES, &seen));

    // Every listed key is written with its default, the password left empty, while the stock
    // section's Code line stays.
    for (const char* line : {"DataSource=0",   "Frequency=10",     "UpColor=red",
                             "DownColor=blue", "EqualColor=black", "Background=rgb(232, 234, 191)",
                             "MFrom=09:20:00", "MTo=11:35:00",     "LFrom=12:55:00",
                             "LTo=15:05:00",   "Transparent=220",  "StopRefreshOnWeekend=True",
                             "AutoDock=True",  "EnableAlarm=True", "AutoRefresh=True",
                             "AlwaysTop=True", "NoBorder=False",   "DirectCall=False",
                             "AutoProxy=True", "ProxyServer=",     "ProxyPort=",
                             "ProxyUser=",     "ProxyPassword=",   "ShowHeader=True",
                             "ShowCode=True",  "ShowName=True",    "ShowPrice=True",
                             "ShowPerc=True",  "AutoStart=False",  "Hide=3,313",
                             "MoveUp=3,315",   "MoveDown=3,317",   "Add=3,322",
                             "Delete=3,312",   "Code=sh600000"})
        EXPECT_TRUE(IniHas(line)) << line << "\n" << Ini();
    // Restoring AutoStart to False also removes the session entry, and the default transparency
    // 220 reaches the parent with one applied event.
    EXPECT_FALSE(AutostartEntry());
    EXPECT_EQ(parent_->transparency, 220);
    EXPECT_EQ(AppliedEvents(), 1);
    // The dialog shows the defaults at once.
    EXPECT_EQ(C<wxRadioBox>("DataSource")->GetSelection(), 0);
    EXPECT_EQ(C<wxSpinCtrl>("Frequency")->GetValue(), 10);
    EXPECT_EQ(C<wxColourPickerCtrl>("UpColor")->GetColour(), wxColour(255, 0, 0));
    EXPECT_TRUE(C<wxCheckBox>("AutoDock")->GetValue());
    EXPECT_FALSE(C<wxCheckBox>("AutoStart")->GetValue());
    EXPECT_EQ(C<wxTextCtrl>("ProxyServer")->GetValue(), "");
    EXPECT_EQ(C<TimeTextCtrl>("MFrom")->GetValue(), "09:20:00");
    EXPECT_EQ(C<ShortcutTextCtrl>("Hide")->GetShortcut(), "3,313");
    // "取消" afterwards keeps what the restore wrote.
    Click(dialog_, "取消");
    EXPECT_TRUE(IniHas("Frequency=10"));
}

// Ticking AutoStart and applying writes the key and creates the session entry; unticking and
// applying removes it.
TEST_F(OptionDialog, AutoStartWritesAndRemovesTheSessionEntry) {
    Open();
    Check(dialog_, "AutoStart", true);
    Click(dialog_, "应用");
    EXPECT_TRUE(IniHas("AutoStart=True"));
#ifdef __WXMSW__
    // The Run value starts this executable, its path quoted.
    EXPECT_EQ(AutostartEntry(), "\"" + SelfPath() + "\"");
#else
    // The desktop file must equal the text built for this executable's path, and
    // desktop-file-validate must accept it.
    EXPECT_EQ(home_.Read(".config/autostart/Tickora.desktop"), *AutostartEntryText(SelfPath()));
    const std::string validate = "desktop-file-validate '" + AutostartEntryPath() + "'";
    EXPECT_EQ(std::system(validate.c_str()), 0);
#endif

    Check(dialog_, "AutoStart", false);
    Click(dialog_, "应用");
    EXPECT_TRUE(IniHas("AutoStart=False"));
    EXPECT_FALSE(AutostartEntry());
}

TEST_F(OptionDialog, AnAutostartFolderThatCannotBeWrittenLeavesTheSettingAlone) {
#ifdef __WXMSW__
    GTEST_SKIP() << "Wine does not enforce registry permissions, so the Run key cannot be made unwritable";
#endif
    // A plain file where the autostart folder belongs makes creating the entry fail.
    home_.Write(".config/autostart", "not a folder");
    Open();
    Check(dialog_, "AutoStart", true);
    // Ok still ends with 1 and sends its event, but AutoStart stays False in memory and in the
    // file.
    Click(dialog_, "确定"); // no message box either: the global hook would fail the test
    EXPECT_FALSE(Settings::Instance().GetAutoStart());
    EXPECT_FALSE(IniHas("AutoStart=True"));
    EXPECT_EQ(dialog_->GetReturnCode(), 1);
    EXPECT_EQ(AppliedEvents(), 1);
}

TEST_F(OptionDialog, HelpLinksShowTheirMessage) {
    Open();
    // Each help link's text paired with the start of the message it must show.
    const struct {
        const char* link;
        const char* start;
    } cases[] = {
        {"什么是预警?", "预警指当某支股票的价格"},         {"什么是自动刷新?", "自动刷新指每隔一段时间"},
        {"什么是无框模式?", "无框模式下，窗口的标题栏"},   {"什么是窗口置顶?", "窗口置顶指的是"},
        {"什么是贴边自动隐藏?", "贴边自动隐藏指当本软件"},
    };
    for (const auto& c : cases) {
        auto* link = Control<wxHyperlinkCtrl>(dialog_, c.link);
        ASSERT_NE(link, nullptr) << c.link;
        ExpectMessage::Seen seen;
        wxHyperlinkEvent click(link, link->GetId(), link->GetURL());
        // wxTEST_DIALOG answers the message box with OK and records its text, caption and style.
        wxTEST_DIALOG(link->GetEventHandler()->ProcessEvent(click), ExpectMessage(wxID_OK, &seen));
        EXPECT_TRUE(seen.message.StartsWith(wxString::FromUTF8(c.start))) << c.link;
        EXPECT_EQ(seen.caption, "Tickora");
        EXPECT_TRUE(seen.style & wxICON_INFORMATION);
    }
}

// Real clicks: the "+" of the spin beside "早盘时间: 从" steps the minutes the caret is in, and the
// keyboard stays in the time field.
TEST_F(OptionDialog, ClickingThePlusOfATimeSpinStepsTheCaretsSegment) {
    // Shown for real, so this uses the real windowing system; the morning times are on this page.
    Open("", FormOption::PageDataSource);
    dialog_->Show();
    auto* field = C<TimeTextCtrl>("MFrom");
    auto* spin = C<wxSpinButton>("MFromSpin");
    // Waits until the spin is on screen at a usable width, then pumps so the layout settles before
    // any clicks.
    ASSERT_TRUE(WaitFor([&] { return spin->IsShownOnScreen() && spin->GetScreenRect().GetWidth() > 20; }));
    Pump(300);
    wxUIActionSimulator sim;
    const wxRect f = field->GetScreenRect();
    // Clicking the field's middle gives it the keyboard focus; the caret is then placed in the
    // minutes.
    sim.MouseMove(f.GetLeft() + f.GetWidth() / 2, f.GetTop() + f.GetHeight() / 2);
    Pump(100);
    sim.MouseClick();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == field; }));
    Pump(200);
    field->SetInsertionPoint(4); // the minutes

    // GTK puts "-" and "+" side by side; "+" is the right half.
    const wxRect r = spin->GetScreenRect();
    // A quarter of the width in from the right edge lands inside the "+" half.
    sim.MouseMove(r.GetRight() - r.GetWidth() / 4, r.GetTop() + r.GetHeight() / 2);
    Pump(100);
    sim.MouseClick();
    EXPECT_TRUE(WaitFor([&] { return field->GetValue() == "09:21:00"; })) << field->GetValue();
    // Clicking the spin must not take the focus from the time field.
    EXPECT_EQ(wxWindow::FindFocus(), field);
    // After a further pause the value must still be 09:21:00, so the click stepped once and only
    // once.
    Pump(300);
    EXPECT_EQ(field->GetValue(), "09:21:00");
    dialog_->Hide();
}

// Under the real theme every page's controls fit the 500 × 400 dialog: nothing is cut.
TEST_F(OptionDialog, EveryPageFitsTheDialog) {
    // Shown under the real theme, so each page's minimum sizer size can be compared with the
    // client area its page really gets.
    Open();
    dialog_->Show();
    Pump(200);
    EXPECT_EQ(dialog_->GetSize(), wxSize(500, 400));
    wxListbook* book = nullptr;
    // The listbook is found among the dialog's direct children; the last match wins.
    for (wxWindow* child : dialog_->GetChildren())
        if (auto* b = dynamic_cast<wxListbook*>(child))
            book = b;
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(book->GetPageCount(), 5u);
    for (size_t i = 0; i < book->GetPageCount(); ++i) {
        // Each page is selected and laid out before its sizes are read.
        book->SetSelection(i);
        Pump(50);
        wxWindow* page = book->GetPage(i);
        const wxSize need = page->GetSizer()->GetMinSize();
        const wxSize have = page->GetClientSize();
        // A page fits when its sizer's minimum size is no larger than the page's client size, in
        // both width and height.
        EXPECT_LE(need.x, have.x) << book->GetPageText(i);
        EXPECT_LE(need.y, have.y) << book->GetPageText(i);
    }
    dialog_->Hide();
}
