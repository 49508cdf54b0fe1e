#include "tools/AppContext.h"

#include "app/StringUtil.h"
#include "design/Screens.h"
#include "engine/backend/sdl/SdlLauncher.h"

namespace tools {

AppContext::AppContext(std::unique_ptr<engine::Prefs> prefs, std::unique_ptr<engine::Audio> audio,
                       std::unique_ptr<engine::WallClock> clock, std::uint32_t seed, RunKind kind)
    : prefs_(std::move(prefs)), audio_(std::move(audio)), clock_(std::move(clock)) {
    if (kind == RunKind::Window)
        launcher_ = std::make_unique<engine::SdlLauncher>();
    else
        launcher_ = std::make_unique<engine::RecordingLauncher>();
    app::StringUtil::rnd().seed(seed);
    design::addPictures(pictures_);
    tree_ = std::make_unique<engine::SceneTree>(engine::Services()
                                                    .with(*prefs_)
                                                    .with(*audio_)
                                                    .with(device_)
                                                    .with(*clock_)
                                                    .with(pictures_)
                                                    .with(*launcher_));
    design::registerScreens(*tree_);
}

std::unique_ptr<AppContext> AppContext::headless(std::uint32_t seed,
                                                 std::unique_ptr<engine::Prefs> prefs,
                                                 engine::WallClock::TimePoint start) {
    return std::make_unique<AppContext>(prefs ? std::move(prefs) : engine::Prefs::inMemory(),
                                        std::make_unique<engine::SilentAudio>(),
                                        std::make_unique<engine::VirtualClock>(start), seed);
}

AppContext::~AppContext() {
    tree_.reset();
}

}  // namespace tools
