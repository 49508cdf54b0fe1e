#pragma once

#include <string>
#include <string_view>

#include "games/cards/GameRecords.h"

namespace freecell {

// The FreeCell records in the preference store. "points", "movements" and "time" hold the
// last won game of whichever game was won last; "win_matches" and "max_points", with no mode
// number, are FreeCell's alone. Existing installations hold these keys, so their texts never
// change.
class GamePrefFreeCell : public cards::GameRecords<GamePrefFreeCell> {
  public:
    static std::string recordKey(std::string_view base, const engine::Prefs&) {
        return std::string(base);
    }
};

}  // namespace freecell
