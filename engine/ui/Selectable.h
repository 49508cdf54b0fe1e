#pragma once

#include "engine/Component.h"
#include "engine/InputHandlers.h"
#include "engine/ui/ColorBlock.h"

namespace engine::ui {

class Image;

// What buttons and toggles share: interactable or not, and a colour per state faded onto a
// target picture (the image on the same node unless set).
class Selectable : public Component, public PressHandler, public HoverHandler {
  public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& c);
    Image* targetGraphic() const { return target_; }
    void setTargetGraphic(Image* image) { target_ = image; }
    State state() const;
    // Fades to the colour of the current state.
    void refreshLook();

    void remapReferences(const NodeMap& map) override;
    bool blocksPointer() const override { return true; }
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onPointerEnter(const PointerEvent&) override;
    void onPointerExit(const PointerEvent&) override;

  protected:
    void created() override;
    void shown() override;
    void hidden() override;
    void frame() override;
    // Marks the element as the last one chosen (its "selected" look).
    void select();

  private:
    Color stateColor() const;
    void startFade(bool instant);

    bool interactable_ = true;
    ColorBlock colors_;
    Image* target_ = nullptr;
    bool pressed_ = false;
    bool hovered_ = false;
    bool selected_ = false;
    Color fadeFrom_ = Color::white();
    Color fadeTo_ = Color::white();
    float fadeElapsed_ = 0;
};

}  // namespace engine::ui
