#pragma once

namespace engine {
class Prefs;
}

namespace klondike {

// The Klondike play choices (and, elsewhere, modes and statistics) in the preference store.
// Booleans are the integers 1 and 0; a value reads true exactly when it is 1.
class GamePref {
public:
    static bool getIsSpanishCards(const engine::Prefs& prefs);
    static void saveIsSpanishCards(engine::Prefs& prefs, bool on);
    static bool getIsDestapades3Cartes(const engine::Prefs& prefs);
    static void saveIsDestapades3Cartes(engine::Prefs& prefs, bool on);
    static bool getIsEasyMovements(const engine::Prefs& prefs);
    static void saveIsEasyMovements(engine::Prefs& prefs, bool on);
};

}  // namespace klondike
