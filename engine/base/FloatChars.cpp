/*
 * Converts floats to and from text through std::to_chars and std::from_chars where the library has
 * them for floating point, else through snprintf, strtof and strtod. In the second case both
 * floatFromChars overloads share readFloat, which turns away input the C functions would take but
 * from_chars would not. Failures come back as an error code, with `value` left untouched.
 */
#include "engine/base/FloatChars.h"

#if !defined(__cpp_lib_to_chars)
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#endif

namespace engine {

#if defined(__cpp_lib_to_chars)

std::to_chars_result floatToChars(char* first, char* last, float value) {
    return std::to_chars(first, last, value);
}

std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}

std::from_chars_result floatFromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

#else

namespace {

// The unnamed argument only picks the overload: a float is read by strtof directly, so it is
// rounded once.
float readAs(const char* text, char** end, float) {
    return std::strtof(text, end);
}

double readAs(const char* text, char** end, double) {
    return std::strtod(text, end);
}

template <typename T>
std::from_chars_result readFloat(const char* first, const char* last, T& value) {
    // The C functions need a closing NUL, which the caller's range need not have.
    std::string text(first, last);
    const size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    // strtod itself would skip blanks and take a '+'; after a '-' they are refused too, as is a
    // lone "-".
    if (text.size() <= sign || std::isspace(static_cast<unsigned char>(text[sign])) ||
        text[sign] == '+') {
        return {first, std::errc::invalid_argument};
    }
    // strtod would read "0x..." as hexadecimal; from_chars reads the 0 alone.
    if (text.size() > sign + 1 && text[sign] == '0' && (text[sign + 1] | 0x20) == 'x') {
        text.resize(sign + 1);
    }
    char* end = nullptr;
    // A successful read leaves errno alone, so an old ERANGE would look like a failure here.
    errno = 0;
    const T read = readAs(text.c_str(), &end, T{});
    if (end == text.c_str()) {
        return {first, std::errc::invalid_argument};
    }
    const char* ptr = first + (end - text.c_str());
    if (errno == ERANGE && read != 0) {
        return {ptr, std::errc::result_out_of_range};
    }
    value = read;
    return {ptr, std::errc()};
}

} // namespace

std::to_chars_result floatToChars(char* first, char* last, float value) {
    // The fewest significant digits that read back as the same float; nine
    // always do.
    char text[48];
    int length = 0;
    // 0.1f stops at one digit, 16777216 at eight; a NaN equals nothing and runs all nine passes.
    for (int digits = 1; digits <= 9; ++digits) {
        length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) {
            break;
        }
    }
    // The length leaves out the NUL, so text that exactly fills the caller's buffer still fits.
    if (length < 0 || length > last - first) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text, static_cast<size_t>(length));
    return {first + length, std::errc()};
}

std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
    return readFloat(first, last, value);
}

std::from_chars_result floatFromChars(const char* first, const char* last, double& value) {
    return readFloat(first, last, value);
}

#endif

} // namespace engine
