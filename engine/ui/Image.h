#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

// Shows a named picture over the node's rectangle, multiplied by a tint. Switched off, it
// draws nothing and stops no pointer.
class Image : public ComponentOf<Image> {
  public:
    Image() = default;
    explicit Image(std::string picture, Color tint = Color::white())
        : picture_(std::move(picture)), tint_(tint) {}

    const Image* drawnImage() const override { return this; }
    const std::string& picture() const { return picture_; }
    void setPicture(std::string name) { picture_ = std::move(name); }
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }
    // A button's state colour, multiplied with the tint when drawn.
    Color stateTint() const { return stateTint_; }
    void setStateTint(Color c) { stateTint_ = c; }
    Color drawnTint() const { return tint_ * stateTint_; }
    // Whether the picture takes pointer hits (true by default).
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    bool blocksPointer() const override { return raycastTarget_; }
    void describe(DumpFields& f) const override;

  private:
    std::string picture_;
    Color tint_ = Color::white();
    Color stateTint_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine::ui
