#pragma once
// The application's title, made from the program file's name: what follows the
// last backslash, cut before its first ".", every character after the first
// in lower case. It captions every error box.

#include <string>
#include <string_view>

namespace lagoral::win32 {

// D:\Programs\TANKCALC.EXE gives Tankcalc; tank.calc.exe gives tank.
std::wstring ApplicationTitle(std::wstring_view programPath);

// The title of this program, from its module file name.
std::wstring ThisApplicationTitle();

}  // namespace lagoral::win32
