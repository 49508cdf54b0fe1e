#pragma once

#include <string>

#include "engine/gameservice/GameServiceStore.h"

namespace services {

// The identifiers the game service issued for this app's leaderboards and achievements. They
// identify the deployment, so they come from the deployment settings (the setting's key is the
// constant's name), read at first use and kept for the whole run.
class GPSID {
  public:
    static std::string leaderboard_cartas_espaolas__1_carta_girada();
    static std::string leaderboard_cartas_espaolas__3_cartas_giradas();
    static std::string leaderboard_cartas_pocker__1_carta_girada();
    static std::string leaderboard_cartas_pocker__3_cartas_giradas();
    static std::string leaderboard_zorarured_freecell();
    static std::string leaderboard_1_palo_de_cartas();
    static std::string leaderboard_2_palos_de_cartas();
    static std::string leaderboard_4_palos_de_cartas();
    static std::string achievement_acabar_1_partida_cartas_espaolas__1_carta_girada();
    static std::string achievement_acabar_1_partida_cartas_espaolas__3_cartas_giradas();
    static std::string achievement_acabar_1_partida_cartas_pocker__1_carta_girada();
    static std::string achievement_acabar_1_partida_cartas_pocker__3_cartas_giradas();
    static std::string achievement_acabar_1_partida();
    static std::string achievement_acabar_1_partida_1_palo_de_cartas();
    static std::string achievement_acabar_1_partida_2_palos_de_cartas();
    static std::string achievement_acabar_1_partida_4_palos_de_cartas();
    static std::string achievement_acabar_5_partidas_cartas_espaolas__1_carta_girada();
    static std::string achievement_acabar_5_partidas_cartas_espaolas__3_cartas_giradas();
    static std::string achievement_acabar_5_partidas_cartas_pocker__1_carta_girada();
    static std::string achievement_acabar_5_partidas_cartas_pocker__3_cartas_giradas();
    static std::string achievement_acabar_5_partidas();
    static std::string achievement_acabar_5_partidas_1_palo_de_cartas();
    static std::string achievement_acabar_5_partidas_2_palos_de_cartas();
    static std::string achievement_colocar_los_cuatro_1();
    static std::string achievement_colocar_los_cuatro_3();
    static std::string achievement_colocar_los_cuatro_6();

    // The service's offer as this app configures it: every leaderboard and achievement above,
    // the five-game achievements with five steps.
    static engine::GameServiceConfig serviceConfig();
};

}  // namespace services
