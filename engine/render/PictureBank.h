#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/Image.h"
#include "engine/Math.h"

namespace engine {

// Pictures by name, each painted by code at exactly the pixel size it is shown at.
class PictureBank {
  public:
    // Paints the picture into a w by h image.
    using Painter = std::function<Image(int w, int h)>;

    void add(const std::string& name, Painter painter) {
        painters_[name] = std::move(painter);
        shrink_.erase(name);
    }
    // A picture without fine detail (a gradient): painted at 1/`shrink` of the size shown and
    // stretched when drawn, so a full-window one costs a small texture.
    void addSmooth(const std::string& name, Painter painter, int shrink) {
        painters_[name] = std::move(painter);
        shrink_[name] = shrink;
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
};

// 0xAARRGGBB of a colour.
std::uint32_t toArgb(Color c);

}  // namespace engine
