#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "app/Logs.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"

namespace app {

// Base of components of which a screen needs exactly one (class T : public Singleton<T>).
// mInstance finds the one on the screen, replaces duplicates by a fresh one, or creates it.
template <class T>
class Singleton : public engine::ComponentOf<T> {
  public:
    Singleton() = default;
    // A copy is a different component; it is not the cached instance.
    Singleton(const Singleton& other) : engine::ComponentOf<T>(other) {}
    ~Singleton() override {
        if (cached_ == this) cached_ = nullptr;
    }

    // The one T of `tree`: the cached one, else the only live one, else a new one on a node
    // named after T (duplicates are reported and removed first).
    static T& mInstance(engine::SceneTree& tree) {
        // A removed instance stays in memory until the end of the frame; it no longer counts.
        if (cached_ && !cached_->removed() && !cached_->node().destroyed() &&
            cached_->tree() == &tree)
            return *cached_;
        cached_ = nullptr;
        std::vector<T*> found;
        tree.forEachInDrawOrder(
            [&found](engine::Node& n) {
                for (T* t : n.getComponents<T>())
                    if (!t->removed()) found.push_back(t);
            },
            true);
        if (found.size() == 1) return *(cached_ = found.front());
        const std::string name = engine::typeNameOf(typeid(T));
        if (found.size() > 1) {
            Logs::error("You have more than one " + name +
                        " in the scene. You only need 1, it's a singleton!");
            for (T* t : found) t->node().destroy();
        }
        cached_ = &tree.root().createChild(name).template addComponent<T>();
        return *cached_;
    }
    // Caches `c` when it is a T; anything else is ignored.
    static void setInstance(engine::Component* c) {
        if (auto* t = dynamic_cast<T*>(c)) cached_ = t;
    }

  private:
    static inline T* cached_ = nullptr;
};

}  // namespace app
