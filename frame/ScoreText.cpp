/*
 * Formats scores through printf patterns; the six-digit form picks its pattern by the size of the
 * value.
 */
#include "frame/ScoreText.h"

#include <cstdio>

namespace {

std::string printed(const char* format, int n) {
    // The longest text, "HI-Score: -2147483648", takes 22 bytes with its terminator, so nothing is
    // cut.
    char text[32];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

} // namespace

std::string getStringSixPoint(int n) {
    // The first bound the value fits under picks the number of zeros.
    struct Row {
        int upTo;
        const char* format;
    };
    static constexpr Row kRows[] = {
        {9, "00000%d"}, {99, "0000%d"}, {999, "000%d"}, {9999, "00%d"}, {99999, "0%d"},
    };
    // Rows must stay in ascending order: 42 fails 9, fits 99 and prints as "000042".
    for (const Row& row : kRows) {
        if (n <= row.upTo) {
            return printed(row.format, n);
        }
    }
    return printed("%d", n);
}

std::string formatScore(ScoreFormat format, int n) {
    switch (format) {
    case ScoreFormat::SixDigit:
        return getStringSixPoint(n);
    case ScoreFormat::HiScore:
        return printed("HI-Score: %d", n);
    case ScoreFormat::Plain:
        break;
    }
    return printed("%d", n);
}
