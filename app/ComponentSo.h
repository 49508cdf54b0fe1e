#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class Prefs;
namespace ui {
class Button;
}
}  // namespace engine

namespace app {

// The game-sound switch: a button whose picture shows whether card sounds are on; a tap
// flips the choice. Every game asks isSound() before each card sound.
class ComponentSo : public engine::ComponentOf<ComponentSo> {
  public:
    static constexpr const char* SO = "ComponentSoss";

    std::string soOn;   // picture while sounds are on
    std::string soOff;  // picture while sounds are off

    static bool isSound(const engine::Prefs& prefs);
    static void saveSound(engine::Prefs& prefs, bool on);
    void putSoundImage();

  protected:
    void started() override;

  private:
    engine::ui::Button* b = nullptr;
};

}  // namespace app
