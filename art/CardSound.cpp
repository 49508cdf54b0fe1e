#include "art/CardSound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace art {
namespace {

// A second-order filter section with the coefficients of the usual audio cookbook.
class Biquad {
  public:
    static Biquad bandPass(double hz, double q) {
        const double w = 2 * std::numbers::pi * hz / engine::Sound::kSampleRate;
        const double alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        return {alpha / a0, 0, -alpha / a0, -2 * std::cos(w) / a0, (1 - alpha) / a0};
    }
    double operator()(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    Biquad(double b0, double b1, double b2, double a1, double a2)
        : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace

engine::Sound makeCardSound() {
    constexpr double kRate = engine::Sound::kSampleRate, kSeconds = 0.06;
    const int n = static_cast<int>(kRate * kSeconds);
    // A fixed seed and the engine's raw output, which the standard pins down, so every
    // build makes the same clip.
    std::minstd_rand noise(0x5eed);
    const double span = static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min());
    Biquad snap = Biquad::bandPass(3500, 1.0), body = Biquad::bandPass(1100, 0.7);
    std::vector<double> wave(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = i / kRate;
        const double x = 2.0 * (noise() - std::minstd_rand::min()) / span - 1.0;
        // Paper on felt: a bright click that dies within a few milliseconds over a duller
        // brush that lasts a little longer.
        const double attack = std::min(1.0, t / 0.0012);
        const double release = std::min(1.0, (kSeconds - t) / 0.006);
        const double v = snap(x) * std::exp(-t / 0.005) + 0.7 * body(x) * std::exp(-t / 0.012);
        wave[static_cast<std::size_t>(i)] = v * attack * release;
    }
    double peak = 0;
    for (double v : wave) peak = std::max(peak, std::abs(v));
    const double gain = peak > 0 ? 0.7 * 32767 / peak : 0;
    std::vector<std::int16_t> samples(wave.size());
    std::transform(wave.begin(), wave.end(), samples.begin(),
                   [gain](double v) { return static_cast<std::int16_t>(std::lround(v * gain)); });
    engine::Sound sound;
    sound.name = "card";
    sound.samples = std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
    return sound;
}

}  // namespace art
