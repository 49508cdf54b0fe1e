#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

namespace economy {

// One flying coin: glides from where it starts to the coin counter and credits one coin as it
// lands. A coin removed in flight credits nothing; its owner's top-up makes up for it.
class CoinEffect : public engine::ComponentOf<CoinEffect> {
  public:
    float timeTakenDuringLerp = 0.2f;
    bool isLerping = false;
    engine::Vec3 _startPosition;
    engine::Vec3 _endPosition;
    // What the coin flies to; its position is taken when the flight starts.
    engine::Node* endObject = nullptr;
    float _timeStartedLerping = 0;
    // The plus-count label, counted down by one as the coin leaves.
    engine::ui::Text* textDown = nullptr;
    // Told after the coin has landed (and been credited), so an owner knows what is still owed.
    std::function<void()> onLanded;
    // Whether landing adds the coin; false for a flight whose coins were credited beforehand.
    bool credits = true;

    void StartLerping();
    // "+N" with N one less, or "" once the last coin has left.
    static std::string countedDown(const std::string& label);

    void remapReferences(const engine::NodeMap& map) override;

  protected:
    void fixedStep() override;
};

}  // namespace economy
