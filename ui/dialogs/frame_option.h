/*
 * The options dialog's layout base: five pages, each made by one private Build method, sit in
 * m_book above a row of four buttons, and every control lives in a protected pointer that stays
 * null until it is assigned. A derived class reads and writes the settings through these pointers
 * and overrides only the handlers it needs. Each default handler calls Skip, so the event goes on
 * to the window's normal handling. An override that does not call Skip stops that handling, which
 * also matters for OnInitDialog.
 */
#pragma once

#include "ui/dialogs/frame_dialog.h"

#include <wx/hyperlink.h>
#include <wx/spinbutt.h>

class wxButton;
class wxCheckBox;
class wxColourPickerCtrl;
class wxListbook;
class wxRadioBox;
class wxSlider;
class wxSpinCtrl;
class wxTextCtrl;
class NumberTextCtrl;
class ShortcutTextCtrl;
class TimeTextCtrl;

// Layout of the options dialog: a list book with the pages "常规", "数据源", "显示", "快捷键" and
// "网络" over the row "恢复默认设置", "应用", "确定", "取消". Every control that holds a setting
// is named after its settings key. One virtual handler per event, each letting it continue.
class FrameOption : public FrameDialog {
public:
    // The style defaults to the usual dialog frame; any other style replaces it rather than adding
    // to it.
    FrameOption(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                const wxSize& size, long style = wxDEFAULT_DIALOG_STYLE);
    ~FrameOption() override;

protected:
    // Called as the dialog opens, before it is first shown, which makes an override the place to
    // load the controls from the settings.
    virtual void OnInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    virtual void OnAlarmHelpClick(wxHyperlinkEvent& event) { event.Skip(); }
    virtual void OnAutoRefreshCheck(wxCommandEvent& event) { event.Skip(); }
    virtual void OnAutoRefreshHelpClick(wxHyperlinkEvent& event) { event.Skip(); }
    virtual void OnNoBorderHelpClick(wxHyperlinkEvent& event) { event.Skip(); }
    virtual void OnAlwaysTopHelpClick(wxHyperlinkEvent& event) { event.Skip(); }
    virtual void OnAutoDockHelpClick(wxHyperlinkEvent& event) { event.Skip(); }
    // Comes as a command event because the slider reports its moves that way, not as a scroll
    // event.
    virtual void OnTransparencyScroll(wxCommandEvent& event) { event.Skip(); }
    virtual void OnDirectCallCheck(wxCommandEvent& event) { event.Skip(); }
    virtual void OnAutoProxyCheck(wxCommandEvent& event) { event.Skip(); }
    virtual void OnRestoreDefaultsClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnApplyClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnOkClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCancelClick(wxCommandEvent& event) { event.Skip(); }

    // Holds one page per Build method below; the page pointers themselves are not kept.
    wxListbook* m_book = nullptr;

    // "常规"
    wxCheckBox* m_autoStartCheck = nullptr;
    wxCheckBox* m_singleInstanceCheck = nullptr;
    wxCheckBox* m_enableAlarmCheck = nullptr;
    wxHyperlinkCtrl* m_alarmHelpLink = nullptr;
    wxCheckBox* m_trayIconCheck = nullptr;

    // "数据源"
    wxRadioBox* m_dataSourceRadio = nullptr;
    wxCheckBox* m_autoRefreshCheck = nullptr;
    wxHyperlinkCtrl* m_autoRefreshHelpLink = nullptr;
    wxSpinCtrl* m_frequencySpin = nullptr;
    wxSpinCtrl* m_timeoutSpin = nullptr;
    wxCheckBox* m_weekendCheck = nullptr;
    wxCheckBox* m_holidayCheck = nullptr;
    // Each time field is paired with the spin button that follows it, and the pair is handled
    // together.
    TimeTextCtrl* m_mFromTime = nullptr;
    wxSpinButton* m_mFromSpin = nullptr;
    TimeTextCtrl* m_mToTime = nullptr;
    wxSpinButton* m_mToSpin = nullptr;
    TimeTextCtrl* m_lFromTime = nullptr;
    wxSpinButton* m_lFromSpin = nullptr;
    TimeTextCtrl* m_lToTime = nullptr;
    wxSpinButton* m_lToSpin = nullptr;

    // "显示"
    wxColourPickerCtrl* m_upColourPicker = nullptr;
    wxColourPickerCtrl* m_downColourPicker = nullptr;
    wxColourPickerCtrl* m_equalColourPicker = nullptr;
    wxColourPickerCtrl* m_backgroundPicker = nullptr;
    wxCheckBox* m_showHeaderCheck = nullptr;
    wxCheckBox* m_showCodeCheck = nullptr;
    wxCheckBox* m_showNameCheck = nullptr;
    wxCheckBox* m_showPriceCheck = nullptr;
    wxCheckBox* m_showPercCheck = nullptr;
    wxCheckBox* m_showTimeCheck = nullptr;
    // The money columns of a holding: 持仓, 市值, 今日盈亏, 持有盈亏, 盈亏%.
    wxCheckBox* m_showSharesCheck = nullptr;
    wxCheckBox* m_showMarketValueCheck = nullptr;
    wxCheckBox* m_showTodayProfitCheck = nullptr;
    wxCheckBox* m_showProfitCheck = nullptr;
    wxCheckBox* m_showProfitPercCheck = nullptr;
    wxCheckBox* m_showSparklineCheck = nullptr;
    wxCheckBox* m_noBorderCheck = nullptr;
    wxHyperlinkCtrl* m_noBorderHelpLink = nullptr;
    wxCheckBox* m_alwaysTopCheck = nullptr;
    wxHyperlinkCtrl* m_alwaysTopHelpLink = nullptr;
    wxCheckBox* m_autoDockCheck = nullptr;
    wxHyperlinkCtrl* m_autoDockHelpLink = nullptr;
    wxSlider* m_transparencySlider = nullptr;

    // "快捷键"
    ShortcutTextCtrl* m_hideShortcut = nullptr;
    ShortcutTextCtrl* m_moveUpShortcut = nullptr;
    ShortcutTextCtrl* m_moveDownShortcut = nullptr;
    ShortcutTextCtrl* m_addShortcut = nullptr;
    ShortcutTextCtrl* m_deleteShortcut = nullptr;

    // "网络"
    wxCheckBox* m_directCallCheck = nullptr;
    wxCheckBox* m_autoProxyCheck = nullptr;
    wxTextCtrl* m_proxyServerText = nullptr;
    // A NumberTextCtrl rather than a plain text field, so that only digits can reach the port.
    NumberTextCtrl* m_proxyPortText = nullptr;
    wxTextCtrl* m_proxyUserText = nullptr;
    // Read back like any other text field: the field's text is what gets stored.
    wxTextCtrl* m_proxyPasswordText = nullptr;

    wxButton* m_restoreDefaultsButton = nullptr;
    wxButton* m_applyButton = nullptr;
    wxButton* m_okButton = nullptr;
    wxButton* m_cancelButton = nullptr;

private:
    // Each builds one page and returns its window; the page's controls are assigned to the fields
    // above as it is built.
    wxWindow* BuildGeneralPage();
    wxWindow* BuildDataSourcePage();
    wxWindow* BuildDisplayPage();
    wxWindow* BuildShortcutPage();
    wxWindow* BuildNetworkPage();
};
