#pragma once

namespace engine {
class SceneTree;
class Node;
}  // namespace engine

namespace design {

// The statistics pages, one per game ("StatisticsKlondike", "StatisticsSpider",
// "StatisticsFreeCell"): for each mode of the game (a column under the mode's picture) games
// played, won, the win rate, the current and best winning streak, the best score, the best time
// and the fewest moves ("Stat_<field>_<mode>"), and a back button to the game's menu, which the
// back key also reaches. One column per mode in either shape of window, above the banner.
void registerStatisticsScreens(engine::SceneTree& tree);

}  // namespace design
