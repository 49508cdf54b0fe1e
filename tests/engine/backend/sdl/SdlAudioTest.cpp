// Sound without a usable device: counted, not heard, and said once.
#include "engine/backend/sdl/SdlAudio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Diagnostics.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Sets an environment variable for the test's length.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string because the pointer from getenv may stop being valid once setenv
        // changes the variable.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // A variable that was not set before is removed again, since unset and empty are different
        // states.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly too early.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SdlAudioTest, WithoutADeviceSoundIsOffAndSaidSoOnce) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    const Sound click{"click", std::make_shared<const std::vector<std::int16_t>>(64, 100)};
    DiagnosticsCapture cap;
    {
        // The inner block destroys the player while the driver setting still holds, and before the
        // captured lines are read.
        SdlAudio audio;
        audio.play(click);
        audio.play(click);
        // A sound without samples counts as played too, which makes three.
        audio.play(Sound{});
        EXPECT_EQ(audio.playedCount(), 3);
    }
    EXPECT_THAT(cap.lines(), ElementsAre(StartsWith("warning: no sound: ")));
}

}  // namespace
}  // namespace engine
