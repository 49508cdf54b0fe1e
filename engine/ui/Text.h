#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/TextRasterizer.h"

namespace engine::ui {

// A text drawn inside the node's rectangle: sized in world units, aligned horizontally,
// centred vertically, wrapped at the rectangle's width when asked.
class Text : public ComponentOf<Text> {
  public:
    Text() = default;
    explicit Text(std::string text, float fontSize = 1.0f, Color color = Color::black())
        : text_(std::move(text)), fontSize_(fontSize), color_(color) {}

    const Text* drawnText() const override { return this; }
    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    // Height of a line of text in world units.
    float fontSize() const { return fontSize_; }
    void setFontSize(float s) { fontSize_ = s; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    TextAlign align() const { return align_; }
    void setAlign(TextAlign a) { align_ = a; }
    bool bold() const { return bold_; }
    void setBold(bool b) { bold_ = b; }
    bool wrap() const { return wrap_; }
    void setWrap(bool w) { wrap_ = w; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    bool blocksPointer() const override { return raycastTarget_; }
    void describe(DumpFields& f) const override;

  private:
    std::string text_;
    float fontSize_ = 1.0f;
    Color color_ = Color::black();
    TextAlign align_ = TextAlign::Center;
    bool bold_ = false;
    bool wrap_ = true;
    bool raycastTarget_ = false;
};

}  // namespace engine::ui
