/*
 * Converts between bytes and Base64 text through libsodium, sizing each buffer for the largest
 * result and trimming it afterwards.
 */
#include "engine/Base64.h"

#include <sodium.h>

namespace engine {

std::string Base64::encode(std::string_view bytes) {
    const std::size_t size =
        sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    std::string out(size, '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    out.resize(size - 1);  // the terminating zero
    return out;
}

std::optional<std::string> Base64::decode(std::string_view text) {
    // Four characters give three bytes and the extra 3 covers a partial group: 10 characters get 2
    // * 3 + 3 = 9.
    std::string out(text.size() / 4 * 3 + 3, '\0');
    std::size_t length = 0;
    const char* end = nullptr;
    // Given `end`, libsodium reports where it stopped instead of failing on leftovers, so the
    // comparison below must reject them.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(),
                          text.size(), " \t\r\n", &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size())
        return std::nullopt;
    out.resize(length);
    return out;
}

}  // namespace engine
