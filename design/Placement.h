#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Node.h"

namespace design {

// A new child of `parent` named `name`, centred at `at` (local units) with a rectangle of `size`.
inline engine::Node& placed(engine::Node& parent, const std::string& name, engine::Vec3 at,
                            engine::Vec2 size) {
    engine::Node& n = parent.createChild(name);
    n.setLocalPosition(at);
    n.setSize(size);
    return n;
}

// A child of `parent` named `name`, left for a lay function to place.
inline engine::Node& made(engine::Node& parent, const std::string& name) {
    return placed(parent, name, {0, 0, 0}, {0, 0});
}

// Places a node and sizes its rectangle.
inline void put(engine::Node* n, engine::Vec3 at, engine::Vec2 size) {
    n->setLocalPosition(at);
    n->setSize(size);
}

}  // namespace design
