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

    void add(const std::string& name, Painter painter) { painters_[name] = std::move(painter); }
    // A picture of one flat colour.
    void addSolid(const std::string& name, Color color);
    bool has(const std::string& name) const { return painters_.count(name) > 0; }
    // Paints `name` at w by h pixels; an empty image for unknown names or empty sizes.
    Image paint(const std::string& name, int w, int h) const;
    std::size_t size() const { return painters_.size(); }

  private:
    std::unordered_map<std::string, Painter> painters_;
};

// 0xAARRGGBB of a colour.
std::uint32_t toArgb(Color c);

}  // namespace engine
