#pragma once

#include "store/stock_records.h"
#include "store/watch_list_file.h"

#include <wx/string.h>

#include <map>
#include <string>
#include <vector>

// The texts and choices of the watch-list import and export commands; the main window shows the
// file dialogs and message boxes and calls Settings.

// File types of the two file dialogs. The export writes our CSV when its second type is chosen.
wxString ImportWildcard();
wxString ExportWildcard();
inline constexpr int kExportCsvFilter = 1;
// The export's suggested file name.
wxString ExportDefaultName();
// The chosen path, with the chosen type's extension when the name has none.
wxString ExportPathFor(const wxString& path, int filterIndex);
// The bytes the export writes for the chosen type.
std::string ExportBytes(int filterIndex, const std::vector<StockCode>& codes,
                        const std::map<StockCode, wxString>& names, const CostMap& costs,
                        const ShareMap& shares);

// The message for a file the import refuses (too large, too many codes, unreadable).
wxString ImportRefusedText(WatchListFileError error);
// How many codes to add and not-understood lines the summary names.
inline constexpr size_t kSummaryCodesShown = 5;
inline constexpr size_t kSummaryBadLinesShown = 5;
// The summary shown before an import: the codes to add (the first few named), codes already
// listed, records the file gives, and the lines not understood (the first few by number).
wxString ImportSummaryText(const WatchListFileContent& content, const WatchListImportPlan& plan);
// The question asked before records of listed stocks are replaced.
wxString ReplaceRecordsText(size_t replaced);
// What the export says when it could not write the file.
wxString ExportFailedText(const wxString& path);
