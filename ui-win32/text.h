#pragma once
// The core speaks UTF-8; Windows speaks UTF-16.

#include <string>
#include <string_view>

namespace lagoral::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace lagoral::win32
