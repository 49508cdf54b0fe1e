/*
 * Resolves the identifiers of the leaderboards and achievements from the deployment settings and
 * gathers them into the configuration handed to the game service. Each accessor passes its own
 * name as the key to setting(), so a function, its key and the deployment's entry must be renamed
 * together. serviceConfig() calls the accessors and pairs each achievement with a step count.
 * GameServiceTitles and PlayGames hold pointers to the same accessors, so the identifier
 * configured here is also the one that is titled and reported.
 */
#include "services/GPSID.h"

#include "app/AppParams.h"

namespace services {

namespace {
// The key is plain text that the compiler cannot check: a misspelled one still builds and shows up
// only at run time. Keep spellings such as "espaolas" and the double underscores exactly as the
// settings have them.
std::string setting(const char* key) {
    return app::AppParams::deployment().get(key);
}

// The incremental achievements count won games, five as their names say.
constexpr int kFiveGames = 5;
}  // namespace

std::string GPSID::leaderboard_cartas_espaolas__1_carta_girada() {
    return setting("leaderboard_cartas_espaolas__1_carta_girada");
}
std::string GPSID::leaderboard_cartas_espaolas__3_cartas_giradas() {
    return setting("leaderboard_cartas_espaolas__3_cartas_giradas");
}
// Klondike's entry for mode 2, which is also the mode PlayGames assumes when none has been stored.
std::string GPSID::leaderboard_cartas_pocker__1_carta_girada() {
    return setting("leaderboard_cartas_pocker__1_carta_girada");
}
std::string GPSID::leaderboard_cartas_pocker__3_cartas_giradas() {
    return setting("leaderboard_cartas_pocker__3_cartas_giradas");
}
// FreeCell has no modes, so this one leaderboard takes all its scores.
std::string GPSID::leaderboard_zorarured_freecell() {
    return setting("leaderboard_zorarured_freecell");
}
std::string GPSID::leaderboard_1_palo_de_cartas() {
    return setting("leaderboard_1_palo_de_cartas");
}
std::string GPSID::leaderboard_2_palos_de_cartas() {
    return setting("leaderboard_2_palos_de_cartas");
}
std::string GPSID::leaderboard_4_palos_de_cartas() {
    return setting("leaderboard_4_palos_de_cartas");
}
std::string GPSID::achievement_acabar_1_partida_cartas_espaolas__1_carta_girada() {
    return setting("achievement_acabar_1_partida_cartas_espaolas__1_carta_girada");
}
std::string GPSID::achievement_acabar_1_partida_cartas_espaolas__3_cartas_giradas() {
    return setting("achievement_acabar_1_partida_cartas_espaolas__3_cartas_giradas");
}
std::string GPSID::achievement_acabar_1_partida_cartas_pocker__1_carta_girada() {
    return setting("achievement_acabar_1_partida_cartas_pocker__1_carta_girada");
}
std::string GPSID::achievement_acabar_1_partida_cartas_pocker__3_cartas_giradas() {
    return setting("achievement_acabar_1_partida_cartas_pocker__3_cartas_giradas");
}
// The name carries no game, but this is FreeCell's: GameServiceTitles lists it in the freecell row
// and PlayGames unlocks it when a FreeCell game is finished.
std::string GPSID::achievement_acabar_1_partida() {
    return setting("achievement_acabar_1_partida");
}
std::string GPSID::achievement_acabar_1_partida_1_palo_de_cartas() {
    return setting("achievement_acabar_1_partida_1_palo_de_cartas");
}
std::string GPSID::achievement_acabar_1_partida_2_palos_de_cartas() {
    return setting("achievement_acabar_1_partida_2_palos_de_cartas");
}
// The four-suit mode stops at this one-game achievement. It has no five-game partner, so the
// tables that pair the two must allow for a gap.
std::string GPSID::achievement_acabar_1_partida_4_palos_de_cartas() {
    return setting("achievement_acabar_1_partida_4_palos_de_cartas");
}
std::string GPSID::achievement_acabar_5_partidas_cartas_espaolas__1_carta_girada() {
    return setting("achievement_acabar_5_partidas_cartas_espaolas__1_carta_girada");
}
std::string GPSID::achievement_acabar_5_partidas_cartas_espaolas__3_cartas_giradas() {
    return setting("achievement_acabar_5_partidas_cartas_espaolas__3_cartas_giradas");
}
std::string GPSID::achievement_acabar_5_partidas_cartas_pocker__1_carta_girada() {
    return setting("achievement_acabar_5_partidas_cartas_pocker__1_carta_girada");
}
std::string GPSID::achievement_acabar_5_partidas_cartas_pocker__3_cartas_giradas() {
    return setting("achievement_acabar_5_partidas_cartas_pocker__3_cartas_giradas");
}
// FreeCell's five-game achievement, the counterpart of achievement_acabar_1_partida().
std::string GPSID::achievement_acabar_5_partidas() {
    return setting("achievement_acabar_5_partidas");
}
std::string GPSID::achievement_acabar_5_partidas_1_palo_de_cartas() {
    return setting("achievement_acabar_5_partidas_1_palo_de_cartas");
}
std::string GPSID::achievement_acabar_5_partidas_2_palos_de_cartas() {
    return setting("achievement_acabar_5_partidas_2_palos_de_cartas");
}
// This and the next two are unlocked during a FreeCell game, not at its end, when
// PlayGames::unlockArchievementsInGameFreeCell() is given 1, 3 or 6.
std::string GPSID::achievement_colocar_los_cuatro_1() {
    return setting("achievement_colocar_los_cuatro_1");
}
std::string GPSID::achievement_colocar_los_cuatro_3() {
    return setting("achievement_colocar_los_cuatro_3");
}
std::string GPSID::achievement_colocar_los_cuatro_6() {
    return setting("achievement_colocar_los_cuatro_6");
}

// Builds a new configuration on each call and reads the settings at that moment, so the deployment
// settings must be available before it is called.
engine::GameServiceConfig GPSID::serviceConfig() {
    engine::GameServiceConfig config;
    // The same eight, in the same order, as the rows of kEntries in GameServiceTitles. A new
    // leaderboard needs an entry in both, or its page shows the bare identifier.
    config.leaderboards = {
        leaderboard_cartas_espaolas__1_carta_girada(),
        leaderboard_cartas_espaolas__3_cartas_giradas(),
        leaderboard_cartas_pocker__1_carta_girada(),
        leaderboard_cartas_pocker__3_cartas_giradas(),
        leaderboard_zorarured_freecell(),
        leaderboard_1_palo_de_cartas(),
        leaderboard_2_palos_de_cartas(),
        leaderboard_4_palos_de_cartas(),
    };
    // The second value is the number of steps. Those with 0 are completed by a single
    // unlockArchievement() call; those with kFiveGames are reported through
    // unlockArchievementIncrement(), so five wins at one step each make 5 of 5.
    config.achievements = {
        {achievement_acabar_1_partida_cartas_espaolas__1_carta_girada(), 0},
        {achievement_acabar_1_partida_cartas_espaolas__3_cartas_giradas(), 0},
        {achievement_acabar_1_partida_cartas_pocker__1_carta_girada(), 0},
        {achievement_acabar_1_partida_cartas_pocker__3_cartas_giradas(), 0},
        {achievement_acabar_1_partida(), 0},
        {achievement_acabar_1_partida_1_palo_de_cartas(), 0},
        {achievement_acabar_1_partida_2_palos_de_cartas(), 0},
        {achievement_acabar_1_partida_4_palos_de_cartas(), 0},
        {achievement_acabar_5_partidas_cartas_espaolas__1_carta_girada(), kFiveGames},
        {achievement_acabar_5_partidas_cartas_espaolas__3_cartas_giradas(), kFiveGames},
        {achievement_acabar_5_partidas_cartas_pocker__1_carta_girada(), kFiveGames},
        {achievement_acabar_5_partidas_cartas_pocker__3_cartas_giradas(), kFiveGames},
        {achievement_acabar_5_partidas(), kFiveGames},
        {achievement_acabar_5_partidas_1_palo_de_cartas(), kFiveGames},
        {achievement_acabar_5_partidas_2_palos_de_cartas(), kFiveGames},
        {achievement_colocar_los_cuatro_1(), 0},
        {achievement_colocar_los_cuatro_3(), 0},
        {achievement_colocar_los_cuatro_6(), 0},
    };
    return config;
}

}  // namespace services
