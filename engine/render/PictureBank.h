#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/Math.h"
#include "engine/Pixels.h"

namespace engine {

// Pictures by name, each painted by code at exactly the pixel size it is shown at.
class PictureBank {
  public:
    // Paints the picture into a w by h image.
    using Painter = std::function<Image(int w, int h)>;

    void add(const std::string& name, Painter painter) {
        painters_[name] = std::move(painter);
        shrink_.erase(name);
        looks_.erase(name);
    }
    // A picture painted one of several ways (a deck in other colours): `look` names the way, and
    // a texture is kept per name and look, so adding the name again with another look shows at
    // once.
    void add(const std::string& name, Painter painter, const std::string& look) {
        add(name, std::move(painter));
        if (!look.empty()) looks_[name] = look;
    }
    // The look `name` was added with; empty for none.
    std::string lookOf(const std::string& name) const {
        auto it = looks_.find(name);
        return it == looks_.end() ? std::string() : it->second;
    }
    // What a texture painted of `name` is kept under: the name, and its look if it has one.
    std::string keyOf(const std::string& name) const {
        auto it = looks_.find(name);
        return it == looks_.end() ? name : name + '~' + it->second;
    }
    // A picture without fine detail (a gradient): painted at 1/`shrink` of the size shown and
    // stretched when drawn, so a full-window one costs a small texture.
    void addSmooth(const std::string& name, Painter painter, int shrink) {
        painters_[name] = std::move(painter);
        shrink_[name] = shrink;
        looks_.erase(name);
    }
    // How much smaller than shown `name` is painted (1 for pictures painted at full size).
    int shrinkOf(const std::string& name) const {
        auto it = shrink_.find(name);
        return it == shrink_.end() ? 1 : it->second;
    }
    // A picture of one flat colour.
    void addSolid(const std::string& name, Color color);
    bool has(const std::string& name) const { return painters_.count(name) > 0; }
    // Paints `name` at w by h pixels; an empty image for unknown names or empty sizes.
    Image paint(const std::string& name, int w, int h) const;
    std::size_t size() const { return painters_.size(); }

  private:
    std::unordered_map<std::string, Painter> painters_;
    std::unordered_map<std::string, int> shrink_;
    std::unordered_map<std::string, std::string> looks_;
};

// 0xAARRGGBB of a colour.
std::uint32_t toArgb(Color c);

}  // namespace engine
