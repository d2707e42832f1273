#pragma once

class wxWindow;

// The options menu's "导入自选股..." and "导出自选股...": a file chosen in the native dialog, a
// summary to confirm before an import changes anything, the folder remembered for the next time.

// Gives whether the settings took the file's stocks (the rows come with the next refresh); false
// when the user cancelled, the file was refused or it changes nothing.
bool ImportWatchList(wxWindow* parent);
void ExportWatchList(wxWindow* parent);
