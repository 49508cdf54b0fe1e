#pragma once

#include <string_view>

#include "games/cards/GameRecords.h"

namespace spider {

// The Spider mode and records in the preference store. The mode under "game_mode" is the one
// Klondike keeps; the wins and best scores per mode are Spider's own, under "spider_win_matches"
// and "spider_max_points" followed by the mode.
class GamePrefSpider : public cards::ModeRecords<GamePrefSpider> {
  public:
    static constexpr int PALS_1 = 0;  // one suit
    static constexpr int PALS_2 = 1;  // two suits
    static constexpr int PALS_4 = 2;  // four suits

    static constexpr int kDefaultMode = PALS_1;
    static constexpr std::string_view kRecordPrefix = "spider_";
};

}  // namespace spider
