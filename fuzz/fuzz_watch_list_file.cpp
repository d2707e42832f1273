// A watch-list file as the import reads it: any bytes, in UTF-8, GB18030 or neither.
#include "store/watch_list_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const WatchListFileContent content = ParseWatchListFile(bytes);
    for (const StockCode& code : content.codes)
        if (!IsStockCodeText(code) || (code.Left(2) != "sh" && code.Left(2) != "sz"))
            std::abort();
    for (const auto& entry : content.costs)
        if (!IsCostText(entry.second))
            std::abort();
    for (const auto& entry : content.shares)
        if (entry.second <= 0)
            std::abort();
    if (content.error != WatchListFileError::None)
        return 0;
    // What the import read, exported and read again, is the same list with the same costs.
    const WatchListFileContent again =
        ParseWatchListFile(WatchListAsCsv(content.codes, {}, content.costs, content.shares));
    if (again.codes != content.codes || again.costs != content.costs || again.shares != content.shares ||
        !again.badLines.empty())
        std::abort();
    return 0;
}
