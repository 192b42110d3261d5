// The line mode's small balls (its preview of the next three) can be told
// apart by a player who cannot tell red from green: each ball, with the
// large symbol it wears, is shrunk to the smallest size it is shown at (0.4
// of the picture), seen as a deuteranope sees it (Machado, Oliveira and
// Fernandes 2009, full severity, on linear light) and reduced to lightness
// alone; then the light-and-dark pattern of any two colours must differ over
// a good part of the ball. The pictures are read back from the build.
#include "support/AssetRoots.h"
#include "support/Picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::Picture;

constexpr double kShownScale = 0.4;
// The board slot the balls stand on (art Palette::kSlot).
constexpr std::array<double, 3> kSlot{0.16, 0.19, 0.34};

double toLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Lightness of each pixel of `size` x `size`, as a deuteranope sees the
// ball (with `symbol` over it, if any) over the slot, shrunk by area.
std::vector<double> seenLightness(const Picture& ball, const Picture* symbol, int size) {
    const int n = ball.width();
    // Composite at full size, in linear light.
    std::vector<std::array<double, 3>> full(static_cast<size_t>(n * n));
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            std::array<double, 3> c = kSlot;
            for (const Picture* layer : {&ball, symbol}) {
                if (!layer) {
                    continue;
                }
                testsupport::Pixel p = layer->at(x, y);
                double a = p.a / 255.0;
                const int rgb[3] = {p.r, p.g, p.b};
                for (int k = 0; k < 3; ++k) {
                    c[k] = c[k] * (1 - a) + (rgb[k] / 255.0) * a;
                }
            }
            for (double& v : c) {
                v = toLinear(v);
            }
            full[static_cast<size_t>(y * n + x)] = c;
        }
    }
    constexpr double kDeutan[3][3] = {{0.367322, 0.860646, -0.227968},
                                      {0.280085, 0.672501, 0.047413},
                                      {-0.011820, 0.042940, 0.968881}};
    std::vector<double> out(static_cast<size_t>(size * size), 0.0);
    const double step = static_cast<double>(n) / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::array<double, 3> sum{};
            int count = 0;
            for (int fy = static_cast<int>(y * step); fy < static_cast<int>((y + 1) * step); ++fy) {
                for (int fx = static_cast<int>(x * step); fx < static_cast<int>((x + 1) * step);
                     ++fx) {
                    for (int k = 0; k < 3; ++k) {
                        sum[k] += full[static_cast<size_t>(fy * n + fx)][k];
                    }
                    ++count;
                }
            }
            std::array<double, 3> seen{};
            for (int i = 0; i < 3; ++i) {
                for (int k = 0; k < 3; ++k) {
                    seen[i] += kDeutan[i][k] * sum[k] / count;
                }
            }
            out[static_cast<size_t>(y * size + x)] =
                0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
        }
    }
    return out;
}

// The pixels of the inner disc of the ball (its rim and the slot around it
// left out) that are lighter than the disc's own middle lightness.
std::vector<bool> lightPattern(const std::vector<double>& lightness, int size) {
    std::vector<double> inside;
    std::vector<size_t> where;
    const double c = (size - 1) / 2.0;
    const double r = size * 0.42;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if ((x - c) * (x - c) + (y - c) * (y - c) <= r * r) {
                where.push_back(static_cast<size_t>(y * size + x));
                inside.push_back(lightness[where.back()]);
            }
        }
    }
    std::vector<double> sorted = inside;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2),
                     sorted.end());
    const double middle = sorted[sorted.size() / 2];
    std::vector<bool> light;
    for (double v : inside) {
        light.push_back(v > middle);
    }
    return light;
}

// The smallest share of the inner disc in which two colours' patterns
// differ, over every pair of the six colours.
double leastDifference(bool withSymbols) {
    const int size = static_cast<int>(std::lround(74 * kShownScale));
    std::vector<std::vector<bool>> patterns;
    for (int i = 1; i <= 6; ++i) {
        Picture ball(testsupport::findAsset("pop/" + std::to_string(i) + ".png"));
        Picture symbol(testsupport::findAsset("line/symbol" + std::to_string(i) + ".png"));
        EXPECT_TRUE(ball.ok() && symbol.ok()) << i;
        EXPECT_EQ(symbol.width(), ball.width()) << "the symbol covers its ball";
        patterns.push_back(
            lightPattern(seenLightness(ball, withSymbols ? &symbol : nullptr, size), size));
    }
    double least = 1.0;
    for (size_t a = 0; a < patterns.size(); ++a) {
        for (size_t b = a + 1; b < patterns.size(); ++b) {
            int differ = 0;
            for (size_t k = 0; k < patterns[a].size(); ++k) {
                differ += patterns[a][k] != patterns[b][k];
            }
            least = std::fmin(least, static_cast<double>(differ) / patterns[a].size());
        }
    }
    return least;
}

TEST(SmallBallSymbols, EverySmallBallReadsApartUnderDeuteranopia) {
    const double withSymbols = leastDifference(true);
    const double ballsAlone = leastDifference(false);
    // The balls' own symbols give about 0.06 at this size.
    EXPECT_GE(withSymbols, 0.15) << "the balls alone: " << ballsAlone;
}

} // namespace
