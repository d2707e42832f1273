#pragma once

#include "ui/dialogs/frame_dialog.h"

#include <wx/listctrl.h>
#include <wx/notebook.h>

class NumberTextCtrl;
class wxButton;
class wxChoice;
class wxSearchCtrl;
class wxStaticText;

// Layout of the add-stock dialog: a "搜索添加" page (search box, result label and list) and a
// "手动添加" page (six-digit code and market). One virtual handler per event, each letting it go on.
class FrameAddStock : public FrameDialog {
public:
    FrameAddStock(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                  long style = wxDEFAULT_DIALOG_STYLE);

protected:
    virtual void OnClose(wxCloseEvent& event) { event.Skip(); }
    virtual void OnPageChanged(wxBookCtrlEvent& event) { event.Skip(); }
    virtual void OnSearch(wxCommandEvent& event) { event.Skip(); }
    virtual void OnResultDeselected(wxListEvent& event) { event.Skip(); }
    virtual void OnResultSelected(wxListEvent& event) { event.Skip(); }
    virtual void OnAddSelectedClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCancelClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnManualAddClick(wxCommandEvent& event) { event.Skip(); }

    wxNotebook* m_notebook = nullptr;
    wxPanel* m_searchPage = nullptr;
    wxSearchCtrl* m_searchBox = nullptr;
    wxStaticText* m_resultLabel = nullptr;
    wxListCtrl* m_resultList = nullptr;
    wxButton* m_addSelectedButton = nullptr;
    wxButton* m_searchCancelButton = nullptr;
    wxPanel* m_manualPage = nullptr;
    NumberTextCtrl* m_codeText = nullptr;
    wxChoice* m_marketChoice = nullptr;
    wxStaticText* m_errorLabel = nullptr;
    wxButton* m_manualAddButton = nullptr;
    wxButton* m_manualCancelButton = nullptr;
};
