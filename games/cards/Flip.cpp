#include "games/cards/Flip.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Image.h"
#include "games/cards/CardsAndMotion.h"

namespace cards {

namespace {
constexpr double kDegreesPerSecond = 180.0 / Flip::SECONDS_GIR;
constexpr double kEndSlack = 1e-3;  // degrees
}  // namespace

double Flip::degreesPerSecond() const {
    return kDegreesPerSecond * pace_;
}

void Flip::started() {
    pace_ = CardsAndMotion::pace(*tree());
    node().setRotationY(180);
    isFlip = true;
}

void Flip::fixedStep() {
    if (!isFlip) {
        turnEnded();
        node().removeComponent(*this);
        return;
    }
    // The turn is over on reaching 360°. The float rate falls a hair short of it after 20
    // steps, and a turn carried one step past it would leave the card lying askew.
    const double angle = node().rotationY() + degreesPerSecond() * tree()->deltaTime();
    const bool over = angle >= 360.0 - kEndSlack;
    node().setRotationY(over ? 0.0f : static_cast<float>(angle));
    if (!imatgeCanviada && angle > 270) {
        if (auto* image = node().getComponent<engine::ui::Image>()) image->setPicture(back);
        imatgeCanviada = true;
        if (!over) return;
    }
    if (over) isFlip = false;
}

void Flip::poseAhead(double ahead) {
    if (!isFlip) return;
    const double angle = std::min(node().rotationY() + degreesPerSecond() * ahead, 360.0);
    node().setRotationY(angle >= 360.0 - kEndSlack ? 0.0f : static_cast<float>(angle));
    if (!imatgeCanviada && angle > 270)
        if (auto* image = node().getComponent<engine::ui::Image>()) {
            posedOver_ = image->picture();
            image->setPicture(back);
        }
}

void Flip::unpose() {
    if (!posedOver_) return;
    if (auto* image = node().getComponent<engine::ui::Image>()) image->setPicture(*posedOver_);
    posedOver_.reset();
}

}  // namespace cards
