#include "games/cards/Glide.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/cards/CardNodes.h"
#include "games/cards/CardsAndMotion.h"

namespace cards {

void Glide::started() {
    pace_ = static_cast<float>(CardsAndMotion::pace(*tree()));
    if (isDalt && capaSuperior) {
        pare = node().parent();
        reparentCard(node(), *capaSuperior);
    }
}

void Glide::fixedStep() {
    if (stepTowards(endPosition)) land();
}

void Glide::poseAhead(double ahead) {
    node().setPosition(engine::moveTowards(node().position(), currentAim(),
                                           pacedSpeed() * static_cast<float>(ahead)));
}

bool Glide::stepTowards(engine::Vec3 aim) {
    const float step = pacedSpeed() * static_cast<float>(tree()->deltaTime());
    const engine::Vec3 next = engine::moveTowards(node().position(), aim, step);
    node().setPosition(next);
    return next == aim;
}

void Glide::land() {
    node().setPosition(endPosition);
    if (isDalt && pare) reparentCard(node(), *pare);
    arrived();
    node().removeComponent(*this);
}

engine::Node* Glide::destination() const {
    return pileOf(isDalt && pare ? pare : node().parent());
}

void Glide::stopGlides(engine::Node& card) {
    // A card still gliding takes its new course from where it is. Two glides would pull it
    // between their ends, and the older one would land it under its old destination.
    for (Glide* glide : card.getComponents<Glide>()) card.removeComponent(*glide);
}

void Glide::landFlights(engine::Node& topLayer, engine::Node& held) {
    for (engine::Node* card : topLayer.children())
        if (auto* glide = card->getComponent<Glide>(); glide && glide->isDalt) glide->land();
    if (auto* glide = held.getComponent<Glide>()) glide->land();
}

}  // namespace cards
