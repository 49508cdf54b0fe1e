/*
 * Moves a coin in a straight line during fixed steps and settles it on arrival. StartLerping()
 * records the start time and both ends and turns the steps on; fixedStep() places the coin by
 * elapsed time until the fraction reaches 1.
 */
#include "economy/CoinEffect.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "economy/CoinsHelper.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"

namespace economy {

// Plus signs and spaces are stripped before parsing: "+5" gives "+4", and "+1" gives an empty
// label.
std::string CoinEffect::countedDown(const std::string& label) {
    std::string digits;
    for (const char c : label)
        if (c != '+' && c != ' ') digits += c;
    int n = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return n == 1 ? "" : "+" + std::to_string(n - 1);
}

void CoinEffect::StartLerping() {
    isLerping = true;
    _timeStartedLerping = static_cast<float>(tree()->time());
    _startPosition = node().position();
    // Without a target the coin stays where it is, but still lands after the usual time.
    _endPosition = endObject ? endObject->position() : _startPosition;
    if (textDown) textDown->setText(countedDown(textDown->text()));
    wantFixedSteps(true);
}

void CoinEffect::fixedStep() {
    if (!isLerping) {
        wantFixedSteps(false);
        return;
    }
    const float t =
        (static_cast<float>(tree()->time()) - _timeStartedLerping) / timeTakenDuringLerp;
    // A late step can pass 1, so the fraction is clamped and the coin stops exactly on the end
    // position.
    const float k = std::clamp(t, 0.0f, 1.0f);
    node().setPosition(_startPosition + (_endPosition - _startPosition) * k);
    if (t >= 1) {
        isLerping = false;
        if (credits) CoinsHelper::upCoins(tree()->services().prefs(), 1);
        node().destroy();
        if (onLanded) onLanded();
    }
}

void CoinEffect::remapReferences(const engine::NodeMap& map) {
    endObject = map(endObject);
    textDown = map.component(textDown);
}

}  // namespace economy
