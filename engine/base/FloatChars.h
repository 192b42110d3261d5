// Floats to and from text with the rules of std::to_chars and std::from_chars:
// the standard library's own where it has them for floating point (GCC's),
// else the C library's conversions held to the same rules (the libc++ of
// Debian's emscripten has them for whole numbers only).
#pragma once

#include <charconv>

namespace engine {

// The shortest text that reads back as `value` (the same value std::to_chars
// gives; without the standard library's, a large or small one may come in
// exponent form where it would have been written out).
std::to_chars_result floatToChars(char* first, char* last, float value);
// As std::from_chars: a leading '-' but no blank or '+', decimal only ("0x1"
// reads as 0 and stops at the 'x'); out of range leaves `value` as it was.
std::from_chars_result floatFromChars(const char* first, const char* last, float& value);
std::from_chars_result floatFromChars(const char* first, const char* last, double& value);

} // namespace engine
