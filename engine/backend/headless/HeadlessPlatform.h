#pragma once

#include <chrono>
#include <memory>

#include "engine/Services.h"
#include "engine/ads/ScriptedVideoNetwork.h"
#include "engine/audio/Audio.h"
#include "engine/clock/WallClock.h"
#include "engine/device/Device.h"
#include "engine/gameservice/ScriptedGameService.h"
#include "engine/http/ScriptedHttp.h"
#include "engine/launcher/RecordingLauncher.h"
#include "engine/prefs/Prefs.h"
#include "engine/purchases/ScriptedPurchaseService.h"
#include "engine/render/PictureBank.h"
#include "engine/speech/Speech.h"

namespace engine {

// The services of a run without a window, for tests and benchmarks: an in-memory store,
// counted sounds, a virtual clock, an empty picture bank, recorded speech, HTTP answered only
// as a test scripts it, a game service that knows no leaderboards or achievements, a video
// network with nothing ready (not joined to a tree: a test that runs advertising attaches one),
// and a store with nothing to sell, whose initialisation fails.
// Declare it before the tree.
struct HeadlessPlatform {
    std::unique_ptr<Prefs> prefs = Prefs::inMemory();
    SilentAudio audio;
    Device device;
    VirtualClock clock{std::chrono::system_clock::time_point{}};
    PictureBank pictures;
    RecordingLauncher launcher;
    RecordingSpeech speech;
    ScriptedHttp http;
    ScriptedGameService gameService{GameServiceConfig{}, clock};
    ScriptedVideoNetwork videoAds;
    ScriptedPurchaseService purchases{{}, ":memory:"};

    Services services() {
        return Services()
            .with(*prefs)
            .with(audio)
            .with(device)
            .with(clock)
            .with(pictures)
            .with(launcher)
            .with(speech)
            .with(http)
            .with(gameService)
            .with(videoAds)
            .with(purchases);
    }
};

}  // namespace engine
