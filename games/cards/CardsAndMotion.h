#pragma once

namespace engine {
class Prefs;
class SceneTree;
}  // namespace engine

namespace cards {

// How the cards look and move, the same on the three tables, in the preference store. Each is
// off unless stored as 1, and off leaves every table exactly as it was.
struct CardsAndMotion {
    // Each suit in its own hue, on both decks.
    static bool getFourColourDeck(const engine::Prefs& prefs);
    static void saveFourColourDeck(engine::Prefs& prefs, bool on);
    // Bigger rank and suit in the corner a fanned or covered card still shows.
    static bool getLargeIndices(const engine::Prefs& prefs);
    static void saveLargeIndices(engine::Prefs& prefs, bool on);
    // Glides, turns, deals and the stock at a third of their time.
    static bool getReducedMotion(const engine::Prefs& prefs);
    static void saveReducedMotion(engine::Prefs& prefs, bool on);
    // The stock on the left side of the table, what lay left of it on the right.
    static bool getLeftHanded(const engine::Prefs& prefs);
    static void saveLeftHanded(engine::Prefs& prefs, bool on);
    // The "still winnable" readout under each table's counters.
    static bool getStillWinnable(const engine::Prefs& prefs);
    static void saveStillWinnable(engine::Prefs& prefs, bool on);

    // How many times faster than normal the table's motion runs: 3 with reduced motion, else 1
    // (also in a run without a preference store).
    static constexpr double kReducedPace = 3;
    static double pace(const engine::SceneTree& tree);
};

}  // namespace cards
