#pragma once

#include <string_view>

#include "games/cards/GameRecords.h"

namespace klondike {

// The Klondike play choices, mode and records in the preference store. Booleans are the
// integers 1 and 0; a value reads true exactly when it is 1. The records lie under
// "win_matches" and "max_points" followed by the mode, whose texts must not change.
class GamePref : public cards::ModeRecords<GamePref> {
  public:
    // Klondike modes: deck and cards turned per tap.
    static constexpr int SPANISH_1 = 0;
    static constexpr int SPANISH_3 = 1;
    static constexpr int POCKER_1 = 2;
    static constexpr int POCKER_3 = 3;
    // The two decks.
    static constexpr int CARDS_SPANISH = 1;
    static constexpr int CARDS_POCKER = 2;

    static constexpr int kDefaultMode = POCKER_1;
    static constexpr std::string_view kRecordPrefix = "";

    static bool getIsSpanishCards(const engine::Prefs& prefs);
    static void saveIsSpanishCards(engine::Prefs& prefs, bool on);
    static bool getIsDestapades3Cartes(const engine::Prefs& prefs);
    static void saveIsDestapades3Cartes(engine::Prefs& prefs, bool on);
    static bool getIsEasyMovements(const engine::Prefs& prefs);
    static void saveIsEasyMovements(engine::Prefs& prefs, bool on);
};

}  // namespace klondike
