#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Node.h"

namespace engine {

// A reference to a component that does not keep it alive: get() is null once the component is
// removed, its node destroyed, or its memory freed. For static state that outlives screens.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* c) : target_(c), life_(c ? c->lifetime() : std::weak_ptr<const void>{}) {}

    T* get() const {
        if (!target_ || life_.expired()) return nullptr;
        if (target_->removed() || target_->node().destroyed()) return nullptr;
        return target_;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    bool refersTo(const T* c) const { return c && target_ == c && !life_.expired(); }

  private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
