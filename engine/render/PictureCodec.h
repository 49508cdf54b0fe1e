#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Pixels.h"

namespace engine {

// Pictures that arrive as bytes (downloads, stored text): PNG and JPEG in, PNG out.
class PictureCodec {
  public:
    // Neither side of a decoded picture may pass this, so a hostile header cannot claim
    // gigabytes.
    static constexpr int kMaxSide = 4096;

    // The picture in a PNG or JPEG file's bytes, its size taken from the file; nullopt with
    // `error` filled for anything else (not a picture, damaged, too large).
    static std::optional<Image> decode(std::string_view bytes, std::string* error = nullptr);
    // The picture as the bytes of a PNG file; nullopt with `error` filled when it cannot be.
    static std::optional<std::string> encodePng(const Image& image, std::string* error = nullptr);
};

}  // namespace engine
