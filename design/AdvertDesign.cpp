/*
 * Chooses which game to advertise and builds the node tree of the advertisement. buildAdvert reads
 * the active screen's name, advertisedGame turns it and the sequence number into a game index, and
 * that index selects the pictures, text keys and card scene. Banners get one compact strip; other
 * formats get a full-screen page, with extra parts when rewarded. The buttons are created without
 * listeners, so the caller works from the returned root.
 */
#include "design/AdvertDesign.h"

#include <string>
#include <string_view>

#include "art/AdArt.h"
#include "art/CardArt.h"
#include "design/AdScenes.h"
#include "design/Placement.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/TextScript.h"

namespace design {

using engine::AdFormat;
using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

namespace {
constexpr Color kInk = Color::rgb(0xfdfbf5);
constexpr Color kGold = Color::rgb(0xf2c14e);
constexpr Color kButtonInk = Color::rgb(0x3b2a00);

Text& label(Node& parent, const std::string& name, Vec3 at, Vec2 size, float fontSize,
            Color color = kInk) {
    return placed(parent, name, at, size).addComponent<Text>("", fontSize, color);
}

// Pictures let presses through unless asked otherwise. The banner, the backdrop and the button
// faces ask for it, because they have to receive the press themselves.
Image& picture(Node& n, const std::string& name, bool stopsPointer = false) {
    Image& img = n.addComponent<Image>(name);
    img.setRaycastTarget(stopsPointer);
    return img;
}

void gameName(Text& text, int game) {
    text.node().addComponent<i18n::TextScript>(game == 0   ? "klondike"
                                               : game == 1 ? "freecell"
                                                           : "spider");
}

void gameLine(Text& text, int game) {
    text.node().addComponent<i18n::TextScript>(game == 0   ? "ad_line_klondike"
                                               : game == 1 ? "ad_line_freecell"
                                                           : "ad_line_spider");
}

Node& banner(Node& parent, int game) {
    Node& root = placed(parent, "AdBanner", {0, 0, 0}, {kBannerWidth, kBannerHeight});
    // A banner takes its own taps, so none reaches the table underneath.
    picture(root, art::adBannerName(game), true);
    // Gives each game its own ace as icon: suit 4 for game 0, 2 for game 1 and 3 for game 2, the
    // same suit as the run in the spider scene.
    const int suit = game == 1 ? 2 : game == 2 ? 3 : 4;
    picture(placed(root, "Icon", {-8.5f, 0, 0}, {1.85f, 2.6f}), art::pokerFaceName(1, suit));
    // The title stops short of the badge; the line below runs the whole width.
    Text& title = label(root, "Title", {-0.4f, 0.62f, 0}, {13.4f, 1.3f}, 1.05f, kGold);
    title.setBold(true);
    title.setAlign(engine::TextAlign::Left);
    gameName(title, game);
    // Starts at 1.1 - 8.2 = -7.1, the same left edge as the title (-0.4 - 6.7), so the two
    // left-aligned texts line up beside the icon. The title ends at 6.3 and the badge's box begins
    // at 6.6.
    Text& line = label(root, "Line", {1.1f, -0.6f, 0}, {16.4f, 1.0f}, 0.68f);
    line.setAlign(engine::TextAlign::Left);
    line.node().addComponent<i18n::TextScript>("ad_banner_line");
    Text& badge = label(root, "Badge", {8.1f, 0.95f, 0}, {3.0f, 0.7f}, 0.5f, kInk);
    badge.setAlign(engine::TextAlign::Right);
    badge.node().addComponent<i18n::TextScript>("ad_label");
    return root;
}

Node& fullScreen(Node& parent, AdFormat format, int game) {
    Node& root = placed(parent, "AdFullScreen", {0, 0, 0}, {22.5f, 40});
    // Sized to the window as it shows: the advertisement covers the letterbox too, and every
    // press lands on it.
    picture(placed(root, "Backdrop", {0, 0, 0}, {22.5f, 40}), "ad_backdrop", true);
    picture(placed(root, "Panel", {0, 0.4f, 0}, {20.4f, 31.2f}), art::adPanelName(game));

    Text& badge = label(root, "Badge", {-5.6f, 14.9f, 0}, {8, 1}, 0.7f);
    badge.setAlign(engine::TextAlign::Left);
    badge.node().addComponent<i18n::TextScript>("ad_label");
    // Room for two lines: some languages name a game in two words or more.
    Text& title = label(root, "Title", {0, 11.6f, 0}, {18, 4.8f}, 2.0f, kGold);
    title.setBold(true);
    gameName(title, game);

    // Cards 4.2 tall are about 2.97 wide, so a row of four reaches roughly 6.8 units to each side
    // and fits in the 18-unit scene.
    addAdScene(placed(root, "Scene", {0, 1.6f, 0}, {18, 12}), game, 4.2f);

    Text& line = label(root, "Line", {0, -8.4f, 0}, {17, 5}, 1.2f);
    gameLine(line, game);

    Node& countdown = placed(root, "Countdown", {8.7f, 17.9f, 0}, {2.6f, 2.6f});
    picture(countdown, "ad_countdown");
    countdown.addComponent<Text>("", 1.2f, kInk).setBold(true);

    // Occupies exactly the countdown's place and starts inactive, so the two should not be shown
    // together. Move or resize both alike.
    Node& close = placed(root, "ButtonClose", {8.7f, 17.9f, 0}, {2.6f, 2.6f});
    picture(close, "ad_close", true);
    close.addComponent<Button>();
    close.setActive(false);

    // Only a rewarded advertisement has the hint and ButtonSkip; code that looks for them must
    // expect them to be absent in other formats.
    if (format == AdFormat::Rewarded) {
        Text& hint = label(root, "Hint", {0, -12.9f, 0}, {17, 2}, 0.95f, kGold);
        hint.node().addComponent<i18n::TextScript>("ad_reward_hint");
        Node& skip = placed(root, "ButtonSkip", {6.4f, -17.8f, 0}, {7, 2.3f});
        picture(skip, "ad_button", true);
        skip.addComponent<Button>();
        Text& skipLabel = label(skip, "Label", {0, 0, 0}, {6.4f, 1.9f}, 1.0f, kButtonInk);
        skipLabel.setBold(true);
        skipLabel.node().addComponent<i18n::TextScript>("ad_skip");
    }
    return root;
}

// The game a screen belongs to, by the end of its name ("GameSceneZorarured",
// "MainSceneFreeCell", ...); -1 for a screen of none.
int gameOfScreen(const std::string& screen) {
    auto endsWith = [&screen](std::string_view s) {
        // The length is compared first because the subtraction is unsigned: for a name shorter
        // than the suffix it would wrap to a huge position and compare would throw.
        return screen.size() >= s.size() &&
               screen.compare(screen.size() - s.size(), s.size(), s) == 0;
    };
    if (endsWith("Zorarured")) return 0;
    if (endsWith("FreeCell")) return 1;
    if (endsWith("Spider")) return 2;
    return -1;
}
}  // namespace

// Avoids advertising the game being played. The sequence runs over one game fewer, and results
// from the current game upwards move up by one. With three games and game 1 on screen, sequences
// 0, 1, 2 give 0, 2, 0. The sequence must not be negative, since % would keep its sign.
int advertisedGame(const std::string& screen, int sequence) {
    const int playing = gameOfScreen(screen);
    if (playing < 0) return sequence % art::kAdvertisedGames;
    const int other = sequence % (art::kAdvertisedGames - 1);
    return other >= playing ? other + 1 : other;
}

Node& buildAdvert(Node& parent, AdFormat format, int sequence) {
    // A parent that is not in a tree counts as a screen of no game, so the sequence then goes
    // through the whole set of games.
    const std::string screen = parent.tree() ? parent.tree()->activeScreen() : std::string();
    const int game = advertisedGame(screen, sequence);
    return format == AdFormat::Banner ? banner(parent, game) : fullScreen(parent, format, game);
}

}  // namespace design
