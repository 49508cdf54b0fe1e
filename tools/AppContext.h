#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Audio.h"
#include "engine/Device.h"
#include "engine/Prefs.h"
#include "engine/SceneTree.h"
#include "engine/Speech.h"
#include "engine/WallClock.h"
#include "engine/render/PictureBank.h"
#include "engine/render/TextRasterizer.h"

namespace tools {

// Everything one run of the program owns: the platform services, the pictures, and the tree
// with every screen registered. Services outlive the tree that uses them.
class AppContext {
  public:
    // Makes the speech service over the run's audio output; none gives recorded speech.
    using SpeechMaker = std::function<std::unique_ptr<engine::Speech>(engine::Audio&)>;

    AppContext(std::unique_ptr<engine::Prefs> prefs, std::unique_ptr<engine::Audio> audio,
               std::unique_ptr<engine::WallClock> clock, std::uint32_t seed,
               const SpeechMaker& makeSpeech = {});
    // A run without a window, for tests, benchmarks and scripted runs: counted sounds, a
    // virtual clock from `start`, recorded speech, and the given store (an in-memory one when
    // none).
    static std::unique_ptr<AppContext> headless(
        std::uint32_t seed, std::unique_ptr<engine::Prefs> prefs = nullptr,
        engine::WallClock::TimePoint start = engine::WallClock::TimePoint{});
    ~AppContext();

    engine::SceneTree& tree() { return *tree_; }
    engine::Prefs& prefs() { return *prefs_; }
    engine::Audio& audio() { return *audio_; }
    engine::Speech& speech() { return *speech_; }
    engine::Device& device() { return device_; }
    engine::WallClock& clock() { return *clock_; }
    engine::PictureBank& pictures() { return pictures_; }
    engine::TextRasterizer& text() { return text_; }

  private:
    std::unique_ptr<engine::Prefs> prefs_;
    std::unique_ptr<engine::Audio> audio_;
    std::unique_ptr<engine::Speech> speech_;  // speaks through audio_
    std::unique_ptr<engine::WallClock> clock_;
    engine::Device device_;
    engine::PictureBank pictures_;
    engine::TextRasterizer text_;
    std::unique_ptr<engine::SceneTree> tree_;
};

}  // namespace tools
