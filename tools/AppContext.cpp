#include "tools/AppContext.h"

#include "app/StringUtil.h"
#include "design/Screens.h"

namespace tools {

AppContext::AppContext(std::unique_ptr<engine::Prefs> prefs, std::unique_ptr<engine::Audio> audio,
                       std::unique_ptr<engine::WallClock> clock, std::uint32_t seed,
                       const SpeechMaker& makeSpeech)
    : prefs_(std::move(prefs)),
      audio_(std::move(audio)),
      speech_(makeSpeech ? makeSpeech(*audio_) : std::make_unique<engine::RecordingSpeech>()),
      clock_(std::move(clock)) {
    app::StringUtil::rnd().seed(seed);
    design::addPictures(pictures_);
    tree_ = std::make_unique<engine::SceneTree>(engine::Services()
                                                    .with(*prefs_)
                                                    .with(*audio_)
                                                    .with(device_)
                                                    .with(*clock_)
                                                    .with(pictures_)
                                                    .with(*speech_));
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
    speech_->shutdown();  // the app quits: the speech service with it
}

}  // namespace tools
