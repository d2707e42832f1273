#pragma once

#include "ui/dialogs/form_add_stock.h"
#include "ui/dialogs/number_text_ctrl.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/srchctrl.h>
#include <wx/stattext.h>

// The add-stock dialog's controls and state that the tests look at (FormAddStock befriends this type).
struct FormAddStockTestAccess {
    // Whether a search is out.
    static bool IsSearching(const FormAddStock& d) { return d.searching_; }
    static wxNotebook* Notebook(const FormAddStock& d) { return d.m_notebook; }
    static wxSearchCtrl* SearchBox(const FormAddStock& d) { return d.m_searchBox; }
    static wxStaticText* ResultLabel(const FormAddStock& d) { return d.m_resultLabel; }
    static wxListCtrl* ResultList(const FormAddStock& d) { return d.m_resultList; }
    static wxButton* AddSelectedButton(const FormAddStock& d) { return d.m_addSelectedButton; }
    static NumberTextCtrl* CodeText(const FormAddStock& d) { return d.m_codeText; }
    static wxChoice* MarketChoice(const FormAddStock& d) { return d.m_marketChoice; }
    static wxStaticText* ErrorLabel(const FormAddStock& d) { return d.m_errorLabel; }
    static wxButton* ManualAddButton(const FormAddStock& d) { return d.m_manualAddButton; }
};
