// The six-digit score text and the label texts built on it.
#include "frame/ScoreText.h"

#include <gtest/gtest.h>

namespace {

TEST(ScoreText, SixDigitsWithLeadingZerosAndAllDigitsAboveThat) {
    struct Case {
        int n;
        const char* text;
    };
    // The rows sit on both sides of each power of ten, where the padding changes: 9 gets five
    // zeros and 10 gets four, while 999999 fills the width and 1000000 must keep its seventh
    // digit.
    const Case cases[] = {
        {0, "000000"},      {7, "000007"},        {9, "000009"},        {10, "000010"},
        {42, "000042"},     {99, "000099"},       {100, "000100"},      {512, "000512"},
        {999, "000999"},    {1000, "001000"},     {2048, "002048"},     {9999, "009999"},
        {10000, "010000"},  {31415, "031415"},    {99999, "099999"},    {100000, "100000"},
        {999999, "999999"}, {1000000, "1000000"}, {1234567, "1234567"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getStringSixPoint(c.n), c.text) << c.n;
    }
}

TEST(ScoreText, LabelFormats) {
    EXPECT_EQ(formatScore(ScoreFormat::SixDigit, 15), "000015");
    // Only SixDigit pads; Plain and HiScore keep the number at its natural length.
    EXPECT_EQ(formatScore(ScoreFormat::Plain, 15), "15");
    EXPECT_EQ(formatScore(ScoreFormat::HiScore, 30), "HI-Score: 30");
}

} // namespace
