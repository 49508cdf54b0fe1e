#pragma once

#include <chrono>
#include <memory>

#include "engine/Audio.h"
#include "engine/Device.h"
#include "engine/Prefs.h"
#include "engine/RecordingLauncher.h"
#include "engine/ScriptedHttp.h"
#include "engine/Services.h"
#include "engine/Speech.h"
#include "engine/WallClock.h"
#include "engine/render/PictureBank.h"

namespace engine {

// The services of a run without a window, for tests and benchmarks: an in-memory store,
// counted sounds, a virtual clock, an empty picture bank, recorded speech and HTTP answered only
// as a test scripts it. Declare it before the tree.
struct HeadlessPlatform {
    std::unique_ptr<Prefs> prefs = Prefs::inMemory();
    SilentAudio audio;
    Device device;
    VirtualClock clock{std::chrono::system_clock::time_point{}};
    PictureBank pictures;
    RecordingLauncher launcher;
    RecordingSpeech speech;
    ScriptedHttp http;

    Services services() {
        return Services()
            .with(*prefs)
            .with(audio)
            .with(device)
            .with(clock)
            .with(pictures)
            .with(launcher)
            .with(speech)
            .with(http);
    }
};

}  // namespace engine
