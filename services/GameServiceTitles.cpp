/*
 * Turns a game service identifier into the text shown to the player. One table ties each game
 * mode's leaderboard and achievements to its text keys; both lookups walk it, compare identifiers
 * and build the title from the matching row. Three FreeCell achievements belong to no row and are
 * tested after the table. An identifier that matches nothing is returned as it came.
 */
#include "services/GameServiceTitles.h"

#include <array>
#include <string_view>

#include "i18n/Idioma.h"
#include "services/GPSID.h"

namespace services {

using i18n::Idioma;

namespace {
// A game and mode: the game's name, then the mode's when it has modes.
std::string gameAndMode(const engine::Prefs& prefs, std::string_view game, std::string_view mode) {
    // With an empty mode, as in the freecell row, the result is the game's name alone, without the
    // separator.
    std::string text = Idioma::getText(prefs, game);
    if (!mode.empty()) text += " · " + Idioma::getText(prefs, mode);
    return text;
}

// Holds the accessors themselves, not their results, so building the table at start-up reads no
// settings; they are read when a title is looked up.
struct Entry {
    std::string (*leaderboard)();
    std::string (*oneGame)();
    std::string (*fiveGames)();  // null where there is none
    std::string_view game;
    std::string_view mode;
};

// Keep the size equal to the number of rows: with fewer rows the remaining entries would hold null
// pointers, and leaderboard() calls that pointer without a test.
const std::array<Entry, 8> kEntries{{
    {GPSID::leaderboard_cartas_espaolas__1_carta_girada,
     GPSID::achievement_acabar_1_partida_cartas_espaolas__1_carta_girada,
     GPSID::achievement_acabar_5_partidas_cartas_espaolas__1_carta_girada, "klondike",
     "mode_spanish_1"},
    {GPSID::leaderboard_cartas_espaolas__3_cartas_giradas,
     GPSID::achievement_acabar_1_partida_cartas_espaolas__3_cartas_giradas,
     GPSID::achievement_acabar_5_partidas_cartas_espaolas__3_cartas_giradas, "klondike",
     "mode_spanish_3"},
    {GPSID::leaderboard_cartas_pocker__1_carta_girada,
     GPSID::achievement_acabar_1_partida_cartas_pocker__1_carta_girada,
     GPSID::achievement_acabar_5_partidas_cartas_pocker__1_carta_girada, "klondike",
     "mode_pocker_1"},
    {GPSID::leaderboard_cartas_pocker__3_cartas_giradas,
     GPSID::achievement_acabar_1_partida_cartas_pocker__3_cartas_giradas,
     GPSID::achievement_acabar_5_partidas_cartas_pocker__3_cartas_giradas, "klondike",
     "mode_pocker_3"},
    {GPSID::leaderboard_zorarured_freecell, GPSID::achievement_acabar_1_partida,
     GPSID::achievement_acabar_5_partidas, "freecell", ""},
    {GPSID::leaderboard_1_palo_de_cartas, GPSID::achievement_acabar_1_partida_1_palo_de_cartas,
     GPSID::achievement_acabar_5_partidas_1_palo_de_cartas, "spider", "mode_1_suit"},
    {GPSID::leaderboard_2_palos_de_cartas, GPSID::achievement_acabar_1_partida_2_palos_de_cartas,
     GPSID::achievement_acabar_5_partidas_2_palos_de_cartas, "spider", "mode_2_suits"},
    {GPSID::leaderboard_4_palos_de_cartas, GPSID::achievement_acabar_1_partida_4_palos_de_cartas,
     nullptr, "spider", "mode_4_suits"},
}};
}  // namespace

std::string GameServiceTitles::leaderboard(const engine::Prefs& prefs, const std::string& id) {
    // The first matching row wins, so identifiers must differ between modes.
    for (const Entry& e : kEntries)
        if (e.leaderboard() == id) return gameAndMode(prefs, e.game, e.mode);
    return id;
}

GameServiceTitles::Achievement GameServiceTitles::achievement(const engine::Prefs& prefs,
                                                              const std::string& id) {
    for (const Entry& e : kEntries) {
        // Called without a null test, so each row needs a one-game achievement; only fiveGames may
        // be null.
        if (e.oneGame() == id)
            return {Idioma::getText(prefs, "win_one_game"), gameAndMode(prefs, e.game, e.mode)};
        // The null test must come first: the four-suit row has no function to call here.
        if (e.fiveGames && e.fiveGames() == id)
            return {Idioma::getText(prefs, "win_five_games"), gameAndMode(prefs, e.game, e.mode)};
    }
    const std::string freecell = Idioma::getText(prefs, "freecell");
    if (id == GPSID::achievement_colocar_los_cuatro_1())
        return {Idioma::getText(prefs, "foundations_1"), freecell};
    if (id == GPSID::achievement_colocar_los_cuatro_3())
        return {Idioma::getText(prefs, "foundations_3"), freecell};
    if (id == GPSID::achievement_colocar_los_cuatro_6())
        return {Idioma::getText(prefs, "foundations_6"), freecell};
    // The unknown identifier stands in as the goal, with no game beside it.
    return {id, ""};
}

}  // namespace services
