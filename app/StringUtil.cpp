/*
 * Owns the shared random generator, seeded from the low 32 bits of the steady clock's count.
 */
#include "app/StringUtil.h"

#include <chrono>

namespace app {

engine::Random& StringUtil::rnd() {
    static engine::Random generator(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace app
