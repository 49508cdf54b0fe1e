#include "tools/AppContext.h"

#include "app/StringUtil.h"
#include "design/GameServicePages.h"
#include "design/Screens.h"
#include "engine/GameServiceCallbacks.h"
#include "engine/LocalGameService.h"
#include "engine/ScriptedGameService.h"
#include "engine/backend/sdl/SdlLauncher.h"
#include "services/GPSID.h"

namespace tools {

AppContext::AppContext(std::unique_ptr<engine::Prefs> prefs, std::unique_ptr<engine::Audio> audio,
                       std::unique_ptr<engine::WallClock> clock, std::uint32_t seed, RunKind kind,
                       std::unique_ptr<engine::GameService> gameService)
    : prefs_(std::move(prefs)),
      audio_(std::move(audio)),
      clock_(std::move(clock)),
      gameService_(std::move(gameService)) {
    if (kind == RunKind::Window)
        launcher_ = std::make_unique<engine::SdlLauncher>();
    else
        launcher_ = std::make_unique<engine::RecordingLauncher>();
    // A run without a window plays the same whatever the desktop's language: English until a
    // script chooses one.
    if (kind == RunKind::Headless) device_.setLanguageFromLocale("");
    if (!gameService_)
        gameService_ = std::make_unique<engine::ScriptedGameService>(
            services::GPSID::serviceConfig(), *clock_);
    app::StringUtil::rnd().seed(seed);
    design::addPictures(pictures_);
    tree_ = std::make_unique<engine::SceneTree>(engine::Services()
                                                    .with(*prefs_)
                                                    .with(*audio_)
                                                    .with(device_)
                                                    .with(*clock_)
                                                    .with(pictures_)
                                                    .with(*launcher_)
                                                    .with(*gameService_));
    design::registerScreens(*tree_);
    gameService_->onShowPage = [&tree = *tree_](engine::GamePage::Kind page,
                                                const std::string& id) {
        design::showGameServicePage(tree, page, id);
    };
    tree_->persistentRoot()
        .createChild("GameServiceCallbacks")
        .addComponent<engine::GameServiceCallbacks>();
}

std::unique_ptr<engine::GameService> AppContext::localGameService(
    const std::filesystem::path& prefsPath, const engine::WallClock& clock) {
    const auto file = prefsPath.parent_path() / "game-service.sqlite";
    return std::make_unique<engine::LocalGameService>(services::GPSID::serviceConfig(),
                                                      file.string(), clock);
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
    if (gameService_) gameService_->onShowPage = nullptr;
}

}  // namespace tools
