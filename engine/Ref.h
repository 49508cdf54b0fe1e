#pragma once

#include <memory>
#include <type_traits>

#include "engine/Component.h"
#include "engine/Node.h"

namespace engine {

// A reference to a component or a node that does not keep it alive: get() is null once the
// component is removed, the node (or the component's node) destroyed or out of the tree, or its
// memory freed. For static state that outlives screens, so that nothing nulls it by hand.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* target)
        : target_(target), life_(target ? target->lifetime() : std::weak_ptr<const void>{}) {}

    T* get() const {
        if (!target_ || life_.expired()) return nullptr;
        if constexpr (std::is_base_of_v<Node, T>) {
            if (target_->destroyed() || !target_->tree()) return nullptr;
        } else {
            if (target_->removed() || target_->node().destroyed()) return nullptr;
        }
        return target_;
    }
    explicit operator bool() const { return get() != nullptr; }
    // Reads as the plain pointer it refers through (null once gone).
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    bool refersTo(const T* c) const { return c && target_ == c && !life_.expired(); }

  private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
