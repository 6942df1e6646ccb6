#pragma once
// Windows-1252 <-> UTF-8. The five bytes that Windows-1252 leaves undefined
// map to the C1 controls of the same value, so every byte sequence
// round-trips; a character outside Windows-1252 becomes '?'.

#include <string>
#include <string_view>

std::string cp1252_vers_utf8(std::string_view s);
std::string utf8_vers_cp1252(std::string_view s);
