/*
 * Checks the generated card sound from its raw samples: its length, peak, attack, decay and quiet
 * ending, and that two calls give equal samples.
 */
#include "art/CardSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace art {
namespace {

// Takes the half-open range from..to, which must not be empty because its length is the divisor.
// Squares are summed as double, since a run of loud 16-bit samples would soon overflow an int.
double rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

TEST(CardSound, IsAShortBurstThatStartsLoudAndDiesAway) {
    const engine::Sound sound = makeCardSound();
    ASSERT_FALSE(sound.empty());
    const std::vector<std::int16_t>& s = *sound.samples;
    const double ms = 1000.0 * static_cast<double>(s.size()) / engine::Sound::kSampleRate;
    EXPECT_GE(ms, 40);
    EXPECT_LE(ms, 90);
    int peak = 0;
    std::size_t peakAt = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The strict comparison keeps the earliest of equal peaks, which is the one the attack
        // check needs.
        if (std::abs(int{s[i]}) > peak) {
            peak = std::abs(int{s[i]});
            peakAt = i;
        }
    }
    EXPECT_GT(peak, 8000) << "too quiet";
    EXPECT_LT(peak, 32767) << "clips";
    EXPECT_LT(peakAt, engine::Sound::kSampleRate / 100) << "attack slower than 10 ms";
    const std::size_t tenMs = engine::Sound::kSampleRate / 100;
    EXPECT_GT(rms(s, 0, tenMs), 10 * rms(s, s.size() - tenMs, s.size()));
    // Finds the largest sample by magnitude in the last 2 ms, a fifth of tenMs, so a negative
    // spike counts as much as a positive one.
    const auto tail = std::max_element(s.end() - tenMs / 5, s.end(), [](auto a, auto b) {
        return std::abs(int{a}) < std::abs(int{b});
    });
    EXPECT_LT(std::abs(int{*tail}), 300) << "ends with a click";
}

TEST(CardSound, IsTheSameEveryTime) {
    EXPECT_EQ(*makeCardSound().samples, *makeCardSound().samples);
}

}  // namespace
}  // namespace art
