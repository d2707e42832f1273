#pragma once

#include <string>
#include <string_view>

namespace marketsim {

// Converts UTF-8 text to GBK bytes. Characters GBK cannot hold become "?".
std::string Utf8ToGbk(std::string_view utf8);

} // namespace marketsim
