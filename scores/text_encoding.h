#pragma once

#include <string>
#include <string_view>

bool IsValidUtf8(std::string_view bytes);

// CP949 (Korean Windows) bytes to UTF-8; a byte sequence CP949 lacks becomes U+FFFD.
std::string Cp949ToUtf8(std::string_view bytes);

// The display columns of UTF-8 text as its CP949 bytes counted them: one for ASCII, two for
// Hangul, Hanja and the other double-byte characters; a character CP949 lacks counts its
// East Asian width.
int Cp949Width(std::string_view utf8);
