// Floats to and from text by std::to_chars' and std::from_chars' rules, which
// the web build meets without its standard library's help: the shortest text
// that reads back, and what may and may not be read.
#include "engine/base/FloatChars.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using engine::floatFromChars;
using engine::floatToChars;

std::string text(float value) {
    char buffer[32];
    auto [end, ec] = floatToChars(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(ec, std::errc());
    return std::string(buffer, end);
}

TEST(FloatCharsTest, WritesTheShortestTextThatReadsBack) {
    EXPECT_EQ(text(0.8f), "0.8");
    EXPECT_EQ(text(268.5f), "268.5");
    EXPECT_EQ(text(-3.0f), "-3");
    EXPECT_EQ(text(0.1f + 0.2f), "0.3");
    for (float v : {1.0f / 3.0f, 1e-7f, 123456.78f, std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::denorm_min(), 16777216.0f}) {
        const std::string written = text(v);
        float back = 0;
        auto [end, ec] = floatFromChars(written.data(), written.data() + written.size(), back);
        EXPECT_EQ(ec, std::errc()) << written;
        EXPECT_EQ(back, v) << written;
    }
}

struct Reading {
    const char* name;
    const char* text;
    std::errc error;
    size_t length; // characters read
    double value;
};

class FloatCharsReadTest : public ::testing::TestWithParam<Reading> {};

TEST_P(FloatCharsReadTest, ReadsAsFromCharsDoes) {
    const Reading& r = GetParam();
    const std::string s = r.text;
    double value = -7.0;
    auto [end, ec] = floatFromChars(s.data(), s.data() + s.size(), value);
    EXPECT_EQ(ec, r.error) << s;
    EXPECT_EQ(static_cast<size_t>(end - s.data()), r.length) << s;
    EXPECT_EQ(value, r.value) << s;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FloatCharsReadTest,
    ::testing::Values(Reading{"Whole", "384", std::errc(), 3, 384.0},
                      Reading{"Negative", "-0.25", std::errc(), 5, -0.25},
                      Reading{"Exponent", "2.5e3", std::errc(), 5, 2500.0},
                      Reading{"StopsAtALetter", "12abc", std::errc(), 2, 12.0},
                      // No sign but '-', no blank, no hexadecimal.
                      Reading{"PlusSign", "+1", std::errc::invalid_argument, 0, -7.0},
                      Reading{"LeadingBlank", " 1", std::errc::invalid_argument, 0, -7.0},
                      Reading{"Empty", "", std::errc::invalid_argument, 0, -7.0},
                      Reading{"SignAlone", "-", std::errc::invalid_argument, 0, -7.0},
                      Reading{"HexPrefix", "0x10", std::errc(), 1, 0.0},
                      // Out of range leaves the value alone.
                      Reading{"OutOfRange", "1e400", std::errc::result_out_of_range, 5, -7.0}));

} // namespace
