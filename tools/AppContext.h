#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/SceneTree.h"
#include "engine/ads/ScriptedBannerNetwork.h"
#include "engine/ads/VideoNetwork.h"
#include "engine/audio/Audio.h"
#include "engine/clock/WallClock.h"
#include "engine/device/Device.h"
#include "engine/gameservice/GameService.h"
#include "engine/http/Http.h"
#include "engine/launcher/Launcher.h"
#include "engine/launcher/RecordingLauncher.h"
#include "engine/prefs/Prefs.h"
#include "engine/purchases/PurchaseService.h"
#include "engine/render/PictureBank.h"
#include "engine/render/TextRasterizer.h"
#include "engine/speech/Speech.h"

namespace tools {

// Which services a run gets: the desktop's own in a window; doubles that record and can be
// scripted in a run without one.
enum class RunKind { Window, Headless };

// Everything one run of the program owns: the platform services, the pictures, and the tree
// with every screen registered. Services outlive the tree that uses them.
class AppContext {
  public:
    // Without `http`, a window's run reaches the network and a headless run gets answers only
    // as a test scripts them (engine::ScriptedHttp).
    AppContext(std::unique_ptr<engine::Prefs> prefs, std::unique_ptr<engine::Audio> audio,
               std::unique_ptr<engine::WallClock> clock, std::uint32_t seed,
               RunKind kind = RunKind::Headless, std::unique_ptr<engine::Http> http = nullptr,
               std::unique_ptr<engine::GameService> gameService = nullptr,
               const std::string& purchaseLedger = ":memory:");
    // A run without a window, for tests, benchmarks and scripted runs: counted sounds, a
    // virtual clock from `start`, recorded speech, the given store (an in-memory one when
    // none), and the scriptable game service.
    static std::unique_ptr<AppContext> headless(
        std::uint32_t seed, std::unique_ptr<engine::Prefs> prefs = nullptr,
        engine::WallClock::TimePoint start = engine::WallClock::TimePoint{},
        std::unique_ptr<engine::Http> http = nullptr,
        const std::string& purchaseLedger = ":memory:");
    ~AppContext();
    // The sandbox store's ledger, beside the preference store at `prefsPath`.
    static std::string purchaseLedgerFile(const std::filesystem::path& prefsPath);
    // The desktop's game service, its file beside the preference store at `prefsPath`.
    static std::unique_ptr<engine::GameService> localGameService(
        const std::filesystem::path& prefsPath, const engine::WallClock& clock);

    engine::SceneTree& tree() { return *tree_; }
    engine::Prefs& prefs() { return *prefs_; }
    engine::Audio& audio() { return *audio_; }
    // espeak-ng through the audio output in a window, the recording double without one.
    engine::Speech& speech() { return *speech_; }
    engine::RecordingSpeech* recordingSpeech() {
        return dynamic_cast<engine::RecordingSpeech*>(speech_.get());
    }
    engine::Device& device() { return device_; }
    engine::WallClock& clock() { return *clock_; }
    engine::PictureBank& pictures() { return pictures_; }
    engine::Http& http() { return *http_; }
    engine::TextRasterizer& text() { return text_; }
    engine::Launcher& launcher() { return *launcher_; }
    engine::GameService& gameService() { return *gameService_; }
    // The sandbox store: with a confirmation in a window, scripted without one.
    engine::PurchaseService& purchases() { return *purchases_; }
    // The recording launcher of a headless run; null in a window.
    engine::RecordingLauncher* recordingLauncher() {
        return dynamic_cast<engine::RecordingLauncher*>(launcher_.get());
    }
    // The window's local video network, or the scripted one of a headless run.
    engine::VideoNetwork& videoAds() { return *videoAds_; }
    // The banner network's double of a headless run; none in a window, where the banner
    // network has no ad unit and is never asked.
    engine::ScriptedBannerNetwork* bannerAds() { return bannerAds_.get(); }

  private:
    std::unique_ptr<engine::Prefs> prefs_;
    std::unique_ptr<engine::Audio> audio_;
    std::unique_ptr<engine::Speech> speech_;  // speaks through audio_
    std::unique_ptr<engine::WallClock> clock_;
    engine::Device device_;
    engine::PictureBank pictures_;
    engine::TextRasterizer text_;
    std::unique_ptr<engine::Launcher> launcher_;
    std::unique_ptr<engine::GameService> gameService_;
    std::unique_ptr<engine::VideoNetwork> videoAds_;
    std::unique_ptr<engine::ScriptedBannerNetwork> bannerAds_;
    std::unique_ptr<engine::Http> http_;
    std::unique_ptr<engine::PurchaseService> purchases_;
    std::unique_ptr<engine::SceneTree> tree_;
};

}  // namespace tools
