#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Image.h"

namespace nethelper {

// Pictures that arrive as bytes: PNG and JPEG in, PNG out. The decoders read each file's
// header themselves and a picture larger than kMaxSide a side is refused before its pixels
// are allocated; a large one is read row by row straight into the size asked for.
class PictureCodec {
  public:
    static constexpr int kMaxSide = 4096;

    // The picture, shrunk (never enlarged, its shape kept) to fit `maxWidth` x `maxHeight`
    // and to hold at most `maxPixels`; nullopt with `error` filled for anything else (not a
    // picture, damaged, too large).
    static std::optional<engine::Image> decode(std::string_view bytes, int maxWidth, int maxHeight,
                                               long maxPixels, std::string* error = nullptr);
    // At its own size, up to kMaxSide a side.
    static std::optional<engine::Image> decode(std::string_view bytes,
                                               std::string* error = nullptr) {
        return decode(bytes, kMaxSide, kMaxSide, long{kMaxSide} * kMaxSide, error);
    }
    // The picture as the bytes of a PNG file; nullopt with `error` filled when it cannot be.
    static std::optional<std::string> encodePng(const engine::Image& image,
                                                std::string* error = nullptr);
};

}  // namespace nethelper
