#include "ui/logic/watch_list_transfer.h"

#include "base/ui_text.h"

#include <wx/filefn.h>
#include <wx/filename.h>

wxString ImportWildcard() {
    return T("自选股文件 (*.txt;*.csv;*.blk)|*.txt;*.TXT;*.csv;*.CSV;*.blk;*.BLK|所有文件|") +
           wxALL_FILES_PATTERN;
}

wxString ExportWildcard() {
    return T("文本文件, 每行一个代码 (*.txt)|*.txt|CSV 文件, 含名称、成本和持股 (*.csv)|*.csv");
}

wxString ExportDefaultName() {
    return T("自选股.txt");
}

wxString ExportPathFor(const wxString& path, int filterIndex) {
    if (!wxFileName(path).GetExt().empty())
        return path;
    return path + (filterIndex == kExportCsvFilter ? ".csv" : ".txt");
}

std::string ExportBytes(int filterIndex, const std::vector<StockCode>& codes,
                        const std::map<StockCode, wxString>& names, const CostMap& costs,
                        const ShareMap& shares) {
    return filterIndex == kExportCsvFilter ? WatchListAsCsv(codes, names, costs, shares)
                                           : WatchListAsText(codes);
}

wxString ImportRefusedText(WatchListFileError error) {
    switch (error) {
    case WatchListFileError::TooLarge:
        return T("文件大于 1 MB, 不是自选股文件, 未导入.");
    case WatchListFileError::TooManyCodes:
        return wxString::Format(T("文件中的股票代码多于 %d 个, 未导入."),
                                static_cast<int>(kWatchListFileMaxCodes));
    case WatchListFileError::Unreadable:
        return T("无法读取文件, 未导入.");
    case WatchListFileError::None:
        break;
    }
    return {};
}

wxString ImportSummaryText(const WatchListFileContent& content, const WatchListImportPlan& plan) {
    const size_t adding = plan.toAdd.size();
    wxString text;
    if (adding == 0) {
        text = wxString::Format(T("将添加 %d 只股票"), 0);
    } else {
        wxString codes;
        for (size_t i = 0; i < adding && i < kSummaryCodesShown; ++i)
            codes += (i ? T(", ") : wxString()) + plan.toAdd[i];
        text = wxString::Format(adding > kSummaryCodesShown ? T("将添加 %s 等 %d 只股票")
                                                            : T("将添加 %s 共 %d 只股票"),
                                codes, static_cast<int>(adding));
    }
    if (plan.alreadyListed > 0)
        text += wxString::Format(T(" (%d 只已在自选股中, 跳过)"), static_cast<int>(plan.alreadyListed));
    text += T(".");
    if (content.isCsv && (plan.newRecords > 0 || plan.replacedRecords > 0))
        text += wxString::Format(T("\n将设置 %d 只股票的成本或持股"),
                                 static_cast<int>(plan.newRecords + plan.replacedRecords)) +
                (plan.replacedRecords > 0 ? wxString::Format(T(", 其中 %d 条已有记录将被替换"),
                                                             static_cast<int>(plan.replacedRecords))
                                          : wxString()) +
                T(".");
    const size_t bad = content.badLines.size();
    if (bad > 0) {
        text += wxString::Format(T("\n%d 行无法识别: "), static_cast<int>(bad));
        for (size_t i = 0; i < bad && i < kSummaryBadLinesShown; ++i)
            text += wxString::Format(T("%s第 %d 行"), i ? T(", ") : wxString(), content.badLines[i]);
        if (bad > kSummaryBadLinesShown)
            text += T(" 等");
        text += T(".");
    }
    if (!plan.ChangesAnything())
        text += T("\n没有需要导入的内容.");
    return text;
}

wxString ReplaceRecordsText(size_t replaced) {
    return wxString::Format(T("导入将替换 %d 条已有的成本或持股记录, 是否继续?"), static_cast<int>(replaced));
}

wxString ExportFailedText(const wxString& path) {
    return wxString::Format(T("无法写入文件 %s, 未导出."), path);
}
