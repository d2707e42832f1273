#include "ui/logic/list_commands.h"

#include "market/endpoints.h"
#include "platform/shortcut_text.h"

#include <map>

wxString StockPageUrl(StockSite site, const StockCode& code) {
    const wxString market = code.Left(2);
    const wxString digits = code.Mid(2, 6);
    switch (site) {
    case SiteSina:
        return "http://" + SinaPageHost() + "/realstock/company/" + code + "/nc.shtml";
    case SiteNetease:
        return "http://" + NeteasePageHost() + "/" + (code.Contains("sh") ? "0" : "1") + digits + ".html";
    case SiteSohu: {
        const bool index = code.Contains("sh000") || code.Contains("sz399");
        return "http://" + SohuPageHost() + "/" + (index ? "zs/" : "cn/") + digits + "/index.shtml";
    }
    case SiteHexun: {
        wxString text;
        if (code.Contains("sh000"))
            text = "indexhq_" + digits + "_1";
        else if (code.Contains("sz399"))
            text = "indexhq_" + digits + "_2";
        else
            text = "gghq_" + digits;
        return "http://" + HexunPageHost() + "/" + text + ".shtml";
    }
    case SiteStockstar:
        return "http://" + StockstarPageHost() + "/stock/" + market + "_" + digits + ".htm";
    }
    return wxString();
}

wxString MakerPageUrl(const wxString& path) {
    return "http://" + MakerHost() + path;
}

ListMenuState ListMenuStateFor(long selectedRow, long rowCount) {
    ListMenuState state;
    const bool selected = selectedRow >= 0 && selectedRow < rowCount;
    state.details = state.cost = state.alert = state.remove = state.links = selected;
    state.moveTop = state.moveUp = selected && selectedRow > 0;
    state.moveDown = state.moveBottom = selected && selectedRow < rowCount - 1;
    return state;
}

MovePlan PlanMove(long selectedRow, long rowCount, int delta) {
    if (selectedRow < 0 || selectedRow >= rowCount)
        return {};
    if ((delta == -1 && selectedRow == 0) || (delta == 1 && selectedRow == rowCount - 1))
        return {};
    switch (delta) {
    case -9999:
        return {true, 0};
    case 9999:
        return {true, rowCount - 1};
    case -1:
    case 1:
        return {true, selectedRow + delta};
    default:
        return {};
    }
}

long RowAfterMove(const std::vector<wxString>& rowCodes, long movedRow,
                  const std::vector<wxString>& watchList) {
    if (movedRow < 0 || movedRow >= static_cast<long>(rowCodes.size()))
        return movedRow;
    std::map<wxString, size_t> place;
    for (size_t i = 0; i < watchList.size(); ++i)
        place.emplace(watchList[i], i);
    const auto moved = place.find(rowCodes[static_cast<size_t>(movedRow)]);
    if (moved == place.end())
        return movedRow;
    // Counted among the other rows: the moved row's own place is left out.
    long to = 0;
    long other = 0;
    for (size_t row = 0; row < rowCodes.size(); ++row) {
        if (static_cast<long>(row) == movedRow)
            continue;
        ++other;
        const auto at = place.find(rowCodes[row]);
        if (at != place.end() && at->second < moved->second)
            to = other;
    }
    return to;
}

ShortcutCommand MatchShortcutCommand(const ShortcutTexts& texts, int modifiers, int keyCode) {
    const std::pair<const wxString*, ShortcutCommand> table[] = {
        {&texts.moveUp, ShortcutCommand::MoveUp},
        {&texts.moveDown, ShortcutCommand::MoveDown},
        {&texts.add, ShortcutCommand::Add},
        {&texts.remove, ShortcutCommand::Delete},
    };
    for (const auto& [text, command] : table) {
        const auto shortcut = ParseShortcutText(*text);
        if (shortcut && shortcut->modifiers == modifiers && shortcut->keyCode == keyCode)
            return command;
    }
    return ShortcutCommand::None;
}
