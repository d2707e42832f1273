// The options menu's watch-list import and export: the file dialogs and questions; what is read,
// written and asked is decided by store/watch_list_file and ui/logic/watch_list_transfer.
#include "ui/main/watch_list_transfer_dialogs.h"

#include "base/ui_text.h"
#include "market/quote_store.h"
#include "store/settings.h"
#include "ui/logic/ui_texts.h"
#include "ui/logic/watch_list_transfer.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

namespace {

const char kImportTitle[] = "导入自选股";
const char kExportTitle[] = "导出自选股";

void RememberFolder(const wxString& path) {
    Settings::Instance().SetWatchListFolder(wxFileName(path).GetPath());
}

// The file chosen. GTK's dialog keeps it in its chooser widget, which knows nothing of a path set
// on a dialog answered without being shown (a modal hook's answer): then the path set is the one.
wxString ChosenPath(const wxFileDialog& dialog) {
    const wxString path = dialog.GetPath();
    return path.empty() ? dialog.wxFileDialogBase::GetPath() : path;
}

void ShowMessage(wxWindow* parent, const wxString& text, const wxString& caption, long icon) {
    wxMessageDialog box(parent, text, caption, wxOK | icon);
    box.ShowModal();
}

} // namespace

bool ImportWatchList(wxWindow* parent) {
    Settings& settings = Settings::Instance();
    wxFileDialog open(parent, T(kImportTitle), settings.GetWatchListFolder(), wxString(), ImportWildcard(),
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (open.ShowModal() != wxID_OK)
        return false;
    const wxString path = ChosenPath(open);
    const WatchListFileContent content = ReadWatchListFile(path);
    if (content.error != WatchListFileError::None) {
        ShowMessage(parent, ImportRefusedText(content.error), "Tickora", wxICON_WARNING);
        return false;
    }
    const WatchListImportPlan plan =
        PlanWatchListImport(content, settings.GetWatchList(), settings.GetCosts(), settings.GetAllShares());
    const wxString summary = ImportSummaryText(content, plan);
    if (!plan.ChangesAnything()) {
        ShowMessage(parent, summary, T(kImportTitle), wxICON_INFORMATION);
        return false;
    }
    wxMessageDialog ask(parent, summary, T(kImportTitle), wxYES_NO | wxICON_QUESTION);
    ask.SetYesNoLabels(T("导入"), T(kCancelText));
    if (ask.ShowModal() != wxID_YES)
        return false;
    if (plan.replacedRecords > 0) {
        wxMessageDialog replace(parent, ReplaceRecordsText(plan.replacedRecords), T(kImportTitle),
                                wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
        if (replace.ShowModal() != wxID_YES)
            return false;
    }
    // Nothing is written before this point: a cancel leaves the settings file as it was.
    settings.ImportStocks(plan.toAdd, plan.costs, plan.shares);
    RememberFolder(path);
    return true;
}

void ExportWatchList(wxWindow* parent) {
    Settings& settings = Settings::Instance();
    wxFileDialog save(parent, T(kExportTitle), settings.GetWatchListFolder(), ExportDefaultName(),
                      ExportWildcard(), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (save.ShowModal() != wxID_OK)
        return;
    const int filter = save.GetFilterIndex();
    const wxString path = ExportPathFor(ChosenPath(save), filter);
    std::map<StockCode, wxString> names; // from the last quotes
    for (const StockQuote& quote : QuoteStore::Instance().GetQuotes())
        names[quote.code] = quote.name;
    const std::string bytes = ExportBytes(filter, SplitPieces(settings.GetWatchList(), ','), names,
                                          settings.GetCosts(), settings.GetAllShares());
    if (!WriteWatchListFile(path, bytes)) {
        ShowMessage(parent, ExportFailedText(path), "Tickora", wxICON_WARNING);
        return;
    }
    RememberFolder(path);
}
