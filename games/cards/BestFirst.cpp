/*
 * Packs byte runs into fixed-size chunks addressed by 32-bit references, and hashes byte runs with
 * the standard string hash.
 */
#include "games/cards/BestFirst.h"

#include <cstring>
#include <functional>
#include <string_view>

namespace cards {

std::uint32_t PackedStore::add(const std::vector<std::uint8_t>& bytes) {
    if (used_ + bytes.size() > (1u << kChunkBits)) {
        chunks_.push_back(std::make_unique<std::uint8_t[]>(std::size_t{1} << kChunkBits));
        used_ = 0;
    }
    // Chunk index above the low 20 bits, offset within them: offset 5 in the second chunk gives
    // 1048581.
    const auto ref = static_cast<std::uint32_t>(((chunks_.size() - 1) << kChunkBits) | used_);
    if (!bytes.empty()) std::memcpy(chunks_.back().get() + used_, bytes.data(), bytes.size());
    used_ += static_cast<std::uint32_t>(bytes.size());
    return ref;
}

std::uint64_t hashBytes(const std::uint8_t* bytes, std::size_t n) {
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes), n));
}

}  // namespace cards
