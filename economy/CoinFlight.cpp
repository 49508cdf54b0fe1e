/*
 * Launches coins one at a time from a single coroutine, each then flying by its own CoinEffect.
 * The label shows the full count before the initial delay, and each launch lowers it by one.
 */
#include "economy/CoinFlight.h"

#include "economy/CoinEffect.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"

namespace economy {

engine::Task flyCoins(engine::SceneTree& tree, CoinFlight flight) {
    if (flight.label) flight.label->setText("+" + std::to_string(flight.count));
    if (flight.delay > 0) co_await engine::wait(flight.delay);
    for (int i = 0; i < flight.count; ++i) {
        engine::Node* coin = tree.instantiate(flight.coinTemplate, flight.source);
        auto* effect = coin ? coin->getComponent<CoinEffect>() : nullptr;
        if (effect) {
            coin->setLocalScale(flight.source->localScale());
            coin->setPosition(flight.source->position());
            if (flight.flightTime > 0) effect->timeTakenDuringLerp = flight.flightTime;
            effect->endObject = flight.target;
            effect->textDown = flight.label;
            effect->onLanded = flight.landed;
            effect->credits = flight.credits;
            // Comes last, because it reads the coin's position, the target and the label that the
            // lines above set.
            effect->StartLerping();
        }
        co_await engine::wait(flight.gap);
    }
}

}  // namespace economy
