#pragma once

#include "ui/dialogs/frame_add_stock.h"

struct SearchOutcome;
class wxThreadEvent;

// The add-stock dialog: finds stocks through the suggestion service or takes a typed code, and
// adds the chosen codes to the watch list. Ends with 1 when a code was added, else 0.
//
// The search runs on its own thread while the dialog stays responsive (busy cursor meanwhile);
// only the newest search's answer is shown, and a dialog closed with a search out gets nothing.
class FormAddStock : public FrameAddStock {
public:
    explicit FormAddStock(wxWindow* parent);
    ~FormAddStock() override;

private:
    friend struct FormAddStockTestAccess;

    void OnPageChanged(wxBookCtrlEvent& event) override;
    void OnSearch(wxCommandEvent& event) override;
    void OnResultDeselected(wxListEvent& event) override;
    void OnResultSelected(wxListEvent& event) override;
    void OnAddSelectedClick(wxCommandEvent& event) override;
    void OnCancelClick(wxCommandEvent& event) override;
    void OnManualAddClick(wxCommandEvent& event) override;

    void OnCodeTextChanged(wxCommandEvent& event);
    void OnSearchDone(wxThreadEvent& event);
    void ShowSearchOutcome(const SearchOutcome& outcome);
    void SetSearching(bool searching);
    void ShowUnexpectedError();

    int searchSerial_ = 0;   // number of the newest search; older answers are dropped
    bool searching_ = false; // a search is out
};
