#pragma once

#include <cstdint>
#include <memory>

#include "engine/Audio.h"
#include "engine/Device.h"
#include "engine/Prefs.h"
#include "engine/SceneTree.h"
#include "engine/ScriptedBannerNetwork.h"
#include "engine/VideoNetwork.h"
#include "engine/WallClock.h"
#include "engine/render/PictureBank.h"
#include "engine/render/TextRasterizer.h"

namespace tools {

// Everything one run of the program owns: the platform services, the pictures, and the tree
// with every screen registered. Services outlive the tree that uses them.
class AppContext {
  public:
    // Which advertising networks serve the run: the local one a person sees in the window, or
    // the scripted doubles of tests and scripted runs.
    enum class Ads { Local, Scripted };

    AppContext(std::unique_ptr<engine::Prefs> prefs, std::unique_ptr<engine::Audio> audio,
               std::unique_ptr<engine::WallClock> clock, std::uint32_t seed, Ads ads = Ads::Local);
    // A run without a window, for tests, benchmarks and scripted runs: counted sounds, a
    // virtual clock from `start`, and the given store (an in-memory one when none).
    static std::unique_ptr<AppContext> headless(
        std::uint32_t seed, std::unique_ptr<engine::Prefs> prefs = nullptr,
        engine::WallClock::TimePoint start = engine::WallClock::TimePoint{});
    ~AppContext();

    engine::SceneTree& tree() { return *tree_; }
    engine::Prefs& prefs() { return *prefs_; }
    engine::Audio& audio() { return *audio_; }
    engine::Device& device() { return device_; }
    engine::WallClock& clock() { return *clock_; }
    engine::PictureBank& pictures() { return pictures_; }
    engine::TextRasterizer& text() { return text_; }
    engine::VideoNetwork& videoAds() { return *videoAds_; }
    // The banner network's double; none in the window, where the banner network has no ad unit.
    engine::ScriptedBannerNetwork* bannerAds() { return bannerAds_.get(); }

  private:
    std::unique_ptr<engine::Prefs> prefs_;
    std::unique_ptr<engine::Audio> audio_;
    std::unique_ptr<engine::WallClock> clock_;
    engine::Device device_;
    engine::PictureBank pictures_;
    engine::TextRasterizer text_;
    std::unique_ptr<engine::VideoNetwork> videoAds_;
    std::unique_ptr<engine::ScriptedBannerNetwork> bannerAds_;
    std::unique_ptr<engine::SceneTree> tree_;
};

}  // namespace tools
