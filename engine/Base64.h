#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Base64 in the standard alphabet with padding, through libsodium.
class Base64 {
  public:
    static std::string encode(std::string_view bytes);
    // The bytes of `text`; nullopt when it is not Base64. Line breaks and spaces are skipped.
    static std::optional<std::string> decode(std::string_view text);
};

}  // namespace engine
