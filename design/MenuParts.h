#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Math.h"

namespace engine {
class Node;
class SceneTree;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace design {

// What the three menus share: their header, their buttons, and one layout for both shapes of
// window, so that the menus cannot drift apart.

// A one-line text.
engine::ui::Text& menuLabel(engine::Node& parent, const std::string& name, engine::Vec3 at,
                            engine::Vec2 size, float fontSize, engine::Color color);

// The felt, the fan of cards, the app's name and the game's (`gameTag`, translated).
void menuHeader(engine::SceneTree& tree, engine::Node& menu, const char* gameTag);

// A large mode button "ButtonMode<index>": its picture, its caption and a line for its record,
// sliding in from alternate sides. Returns the record line.
engine::ui::Text& menuModeButton(engine::Node& menu, int index, const std::string& picture,
                                 const char* captionTag, std::function<void()> onClick);

// A plain dark button with a caption and, when given, an icon.
engine::ui::Button& menuPlainButton(engine::Node& menu, const std::string& name, const char* tag,
                                    const std::string& icon = "");

// "ButtonContinue", shown while a game of `game` is kept: it opens that game through `open`,
// given the mode it was played in.
void menuContinueButton(engine::SceneTree& tree, engine::Node& menu, const std::string& game,
                        std::function<void(int mode)> open);

// "ButtonStatistics": opens the game's statistics page `screen`.
void menuStatisticsButton(engine::SceneTree& tree, engine::Node& menu, const std::string& screen);
// "ButtonDealNumber": opens the menu's "Play deal number..." dialog (buildDealNumberDialog, in
// the dialogs' library beside the menu) with the mode `mode()` answers chosen.
void menuDealNumberButton(engine::Node& menu, std::function<int()> mode);

// "ToggleWinnable": whether new deals of `game` are proven winnable ("winnable_<game>"), on
// by default. Where no mode of the game can be proven in time (`provable` false) it is greyed
// and says the deals are unproven.
void menuWinnableToggle(engine::SceneTree& tree, engine::Node& menu, const std::string& game,
                        bool provable);

// The store's button beside the coin counter; greyed out while the app has no store screen.
void menuShopButton(engine::SceneTree& tree, engine::Node& menu);

// Which parts of a menu's screen ("CanvasMenu") its layout moves, besides the header, the coin
// counter, the store's button and the game service's place, which every menu has by name.
struct MenuParts {
    // The large buttons and blocks, in reading order: one per row upright, two per row wide.
    std::vector<std::string> body;
    // The smaller buttons below, in reading order: two per row upright, four per row wide.
    std::vector<std::string> lower;
};

// Places the menu for `layout` in a world of `world`; parts a menu lacks are skipped.
void layMenu(engine::Node& root, const MenuParts& parts, engine::Layout layout, engine::Vec2 world);

}  // namespace design
