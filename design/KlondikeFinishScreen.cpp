/*
 * Builds the screen that follows a Klondike game: the result just won, a panel comparing the four
 * modes, the coins and the buttons. The nodes are made first and handed to CanvasFinish, partly as
 * single pointers and partly as lists indexed by mode, which that component works on afterwards.
 * Contents of the two panels get their final places while being built, whereas the panels and the
 * other parts are placed by name in a layout pass at the end. A change of layout repeats only that
 * pass.
 */
#include "design/KlondikeFinishScreen.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "art/TableArt.h"
#include "design/CoinDesign.h"
#include "design/FinishParts.h"
#include "design/Placement.h"
#include "engine/Camera.h"
#include "engine/SceneTree.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/klondike/CanvasFinish.h"
#include "games/klondike/CanvasGame.h"
#include "i18n/TextScript.h"
#include "shell/BackButton.h"

namespace design {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Image;
using engine::ui::Text;
using klondike::CanvasFinish;

namespace {
constexpr Color kInk = Color::rgb(0xfdfbf5);
constexpr Color kSoftInk = Color::rgb(0xcfe6d6);
// Dark, for the one gold button; the other buttons have a darker picture and take the light ink.
constexpr Color kDarkInk = Color::rgb(0x3b2a00);
// Modes without a win show their picture faded.
constexpr float kFaded = 0.35f;
// The centres of the four modes' columns, 5.2 apart. The figures under them are 4.6 wide, which
// leaves 0.6 between neighbours and ends at 10.1, just inside the panel's half width of 10.25.
constexpr float kColumns[] = {-7.8f, -2.6f, 2.6f, 7.8f};

Text& text(Node& parent, const std::string& name, const std::string& s, Vec3 at, Vec2 size,
           float fontSize, Color color = kInk) {
    return placed(parent, name, at, size).addComponent<Text>(s, fontSize, color);
}

// The text starts empty and is filled by the translation script from `tag`.
Text& caption(Node& parent, const std::string& name, const char* tag, Vec3 at, Vec2 size) {
    Text& t = text(parent, name, "", at, size, 0.72f, kSoftInk);
    t.node().addComponent<i18n::TextScript>(tag);
    return t;
}

// With centres at -5.4 and 5.4, two buttons of this width leave a gap of 0.6 between them.
constexpr engine::Vec2 kButton{10.2f, 2.6f};

// Where the screen's parts lie in one layout. The panels' contents lie within them, the same in
// both; wide, the panels stand side by side, a little smaller.
struct FinishDesign {
    Vec3 coins;
    Vec3 title;
    Vec3 mode;
    Vec3 result;
    Vec3 modes;
    // Shrinks a panel together with its contents. Wide, 20.5 * 0.92 = 18.86 units, so panels
    // centred at -10 and 10 keep 1.14 between them; at full size they would overlap.
    float panelScale;
    Vec3 bag;  // the coin count lies beside it
    // Leaderboard, achievements, share, next game, replay.
    Vec3 buttons[5];
};

// Upright: one column, the buttons two by two at the foot.
constexpr FinishDesign kPortrait{
    .coins = {7.6f, 17.9f, 0},
    .title = {0, 14.6f, 0},
    .mode = {-8.4f, 17.9f, 0},
    .result = {0, 8.6f, 0},
    .modes = {0, -1.6f, 0},
    .panelScale = 1,
    .bag = {-1.4f, -9.6f, 0},
    .buttons = {{-5.4f, -12.4f, 0},
                {5.4f, -12.4f, 0},
                {-5.4f, -15.3f, 0},
                {5.4f, -15.3f, 0},
                {0, -18.2f, 0}},
};

// Wide: the game just won on the left, the four modes on the right, the buttons two by two
// under both and above the banner, the coins beside them.
constexpr FinishDesign kLandscape{
    .coins = {16.4f, 9.6f, 0},
    .title = {0, 9.4f, 0},
    .mode = {-17.8f, 9.6f, 0},
    .result = {-10, 4.0f, 0},
    .modes = {10, 3.2f, 0},
    .panelScale = 0.92f,
    .bag = {-17.6f, -3.6f, 0},
    .buttons =
        {{-5.4f, -3.3f, 0}, {5.4f, -3.3f, 0}, {-5.4f, -6.4f, 0}, {5.4f, -6.4f, 0}, {0, -9.5f, 0}},
};

// Any layout but Landscape gets the upright design.
const FinishDesign& designFor(engine::Layout layout) {
    return layout == engine::Layout::Landscape ? kLandscape : kPortrait;
}

// Every name looked up here must already have its node under `screen`. Places and scales are set
// outright, not added to, so repeated runs do not drift.
void layFinish(Node& screen, const FinishDesign& d, Vec2 world) {
    screen.setSize(world);
    screen.find("Background")->setSize(world);
    screen.find("CoinsCounter")->setLocalPosition(d.coins);
    screen.find("TextTitle")->setLocalPosition(d.title);
    screen.find("ImageModeJoc")->setLocalPosition(d.mode);
    // Both panels get the same scale, and their captions, figures and stars follow without being
    // touched one by one.
    for (const auto& [name, at] : {std::pair{"ResultPanel", d.result}, {"ModesPanel", d.modes}}) {
        Node* panel = screen.find(name);
        panel->setLocalPosition(at);
        panel->setLocalScale({d.panelScale, d.panelScale, 1});
    }
    screen.find("PaquetCoin")->setLocalPosition(d.bag);
    // The count keeps 3.6 to the right of the bag: upright at -1.4 + 3.6 = 2.2.
    screen.find("TextCoins")->setLocalPosition(d.bag + Vec3{3.6f, 0, 0});
    // The order must match FinishDesign::buttons, since the index alone joins a name to its place:
    // the fifth, the replay button, takes the middle of the lowest row.
    const char* buttons[] = {"ButtonLeaderBoard", "ButtonAchievements", "ButtonShare",
                             "ButtonSiguiente", "ButtonReplay"};
    for (int i = 0; i < 5; ++i) screen.find(buttons[i])->setLocalPosition(d.buttons[i]);
}

// The current mode's star beats gently.
void beat(Node& star, float seconds) {
    // One beat lasts 1.2 seconds: the scale is 1 at the start, 1.12 at 0.3 s, 0.88 at 0.9 s and 1
    // again at the end, so the loop closes without a jump. The length given to the Animator has to
    // stay the same as this one.
    const float s = 1 + 0.12f * std::sin(2 * std::numbers::pi_v<float> * seconds / 1.2f);
    star.setLocalScale({s, s, 1});
}
}  // namespace

// The zero positions of the canvas's direct children hold only until the layout pass at the end.
void buildKlondikeFinishScreen(engine::SceneTree& tree, Node& root) {
    Node& screen = placed(root, "CanvasFinish", {0, 0, 0}, engine::Camera::kWorldSize);
    auto& finish = screen.addComponent<CanvasFinish>();
    // No scene is set, so back leads to the Klondike menu.
    screen.addComponent<shell::BackButton>();
    placed(screen, "Background", {0, 0, 0}, engine::Camera::kWorldSize)
        .addComponent<Image>("table_felt")
        .setRaycastTarget(false);

    coinCounter(screen, {0, 0, 0});
    // Found by its path below the canvas, so the counter must have been built first.
    finish.coinsUpMeter = screen.find("CoinsCounter/ImageCoin");

    Text& title = text(screen, "TextTitle", "", {0, 0, 0}, {21, 2.6f}, 1.9f);
    title.setBold(true);
    title.node().addComponent<i18n::TextScript>("congratulations");
    // Fixes the order of the modes for the whole screen: indices 0 and 1 pass true, 2 and 3 false,
    // and within each pair the second argument is 1, then 3.
    for (int m = 0; m < 4; ++m)
        finish.imagesModeJoc.push_back(art::modeName(m < 2, m % 2 == 0 ? 1 : 3));
    Node& mode = placed(screen, "ImageModeJoc", {0, 0, 0}, {2.4f, 2.4f});
    finish.imageModeJoc = &mode.addComponent<Image>(finish.imagesModeJoc[2]);
    finish.imageModeJoc->setRaycastTarget(false);

    // The game just won.
    Node& result = placed(screen, "ResultPanel", {0, 0, 0}, {20.5f, 8.2f});
    result.addComponent<Image>("finish_panel").setRaycastTarget(false);
    const char* tags[] = {"points", "movements", "time"};
    // Runs parallel to `tags`; it holds the addresses of the component's own pointers, so the loop
    // can fill each with the text it makes.
    Text** values[] = {&finish.textNPoints, &finish.textNMovements, &finish.textNTime};
    for (int i = 0; i < 3; ++i) {
        // Gives -6.6, 0 and 6.6; boxes 6.2 wide leave 0.4 between the columns.
        const float x = (i - 1) * 6.6f;
        // Names are made from the tag as it stands, for instance "Captionpoints" and
        // "TextNpoints".
        caption(result, std::string("Caption") + tags[i], tags[i], {x, 2.5f, 0}, {6.2f, 1});
        Text& v =
            text(result, std::string("TextN") + tags[i], "0", {x, 1.1f, 0}, {6.2f, 1.6f}, 1.4f);
        v.setBold(true);
        *values[i] = &v;
    }
    caption(result, "CaptionWins", "games_won", {0, -1.1f, 0}, {16, 1});
    finish.textFinish = &text(result, "TextFinish", "0", {0, -2.6f, 0}, {6, 1.8f}, 1.6f);
    finish.textFinish->setBold(true);

    // The four modes: picture, star, wins and best score.
    Node& modes = placed(screen, "ModesPanel", {0, 0, 0}, {20.5f, 10.4f});
    modes.addComponent<Image>("finish_panel").setRaycastTarget(false);
    caption(modes, "CaptionWins", "games_won", {0, -0.7f, 0}, {18, 0.9f});
    caption(modes, "CaptionBest", "best_score", {0, -3.1f, 0}, {18, 0.9f});
    // Each pass adds one entry to every per-mode list, so that index j means the same mode in all
    // of them. Skipping an entry in one would shift the later modes.
    for (int j = 0; j < 4; ++j) {
        const float x = kColumns[j];
        const std::string n = std::to_string(j);
        Node& picture = placed(modes, "ImageMode" + n, {x, 2.3f, 0}, {3.2f, 3.2f});
        // Uses the pictures listed above, so that list has to be filled before this loop. Each
        // starts faded, as a mode without a win.
        auto& image = picture.addComponent<Image>(finish.imagesModeJoc[static_cast<std::size_t>(j)],
                                                  Color{1, 1, 1, kFaded});
        image.setRaycastTarget(false);
        finish.imagesMode.push_back(&image);
        // Centred near the picture's upper right corner, which lies 1.6 from its middle either
        // way, and made after the picture so that it draws over it.
        Node& star = placed(modes, "Star" + n, {x + 1.4f, 3.9f, 0}, {2.2f, 2.2f});
        star.addComponent<Image>("finish_star").setRaycastTarget(false);
        // Runs `beat` over and over, with the same 1.2 seconds as its period.
        finish.animatorStar.push_back(&star.addComponent<engine::ui::Animator>(beat, 1.2f, true));
        // All four stars start switched off; the component gets the nodes to show the one it
        // needs.
        star.setActive(false);
        finish.starObjects.push_back(&star);
        Text& wins = text(modes, "TextFinishMode" + n, "0", {x, -1.8f, 0}, {4.6f, 1.2f}, 1);
        wins.setBold(true);
        finish.textFinishMode.push_back(&wins);
        finish.textPointsMode.push_back(
            &text(modes, "TextPointsMode" + n, "0", {x, -4.2f, 0}, {4.6f, 1.2f}, 1));
    }

    // The coins won leave the bag for the counter.
    Node& bag = placed(screen, "PaquetCoin", {0, 0, 0}, {3, 3});
    bag.addComponent<Image>("coin_bag").setRaycastTarget(false);
    finish.paquetCoin = &bag;
    // Here the coins start from the bag itself, so both pointers name the same node.
    finish.coinsNewCoins = &bag;
    finish.textCoins = &text(screen, "TextCoins", "", {0, 0, 0}, {4, 1.8f}, 1.5f);
    finish.textCoins->setBold(true);

    finishButton(screen, "ButtonLeaderBoard", "leaderboard", "hud_panel", {0, 0, 0}, kButton, 0.95f,
                 kInk)
        .addListener([&finish] { finish.openLeaderBoard(); });
    finishButton(screen, "ButtonAchievements", "achievements", "hud_panel", {0, 0, 0}, kButton,
                 0.95f, kInk)
        .addListener([&finish] { finish.openAchivements(); });
    finishButton(screen, "ButtonShare", "share", "hud_panel", {0, 0, 0}, kButton, 0.95f, kInk)
        .addListener([&finish] { finish.sharePoints(); });
    finishButton(screen, "ButtonSiguiente", "next_game", "button_gold", {0, 0, 0}, kButton, 0.95f,
                 kDarkInk)
        .addListener([&finish] { finish.buttonClickSiguiente(); });
    // Leaves by the same method as the next-game button; only the request stored beforehand
    // differs. The key must be the one under which the Klondike table keeps its deals.
    finishReplayButton(
        tree, screen, klondike::CanvasGame::kDealKey, [&finish] { finish.buttonClickSiguiente(); },
        "hud_panel", kButton, 0.95f, kInk);

    // Has to follow the last button, as the pass looks up all five by name.
    layFinish(screen, designFor(tree.camera().layout()), tree.camera().worldSize());
}

// Leaves a root without the finish canvas untouched.
void relayKlondikeFinishScreen(engine::SceneTree& tree, Node& root) {
    if (Node* screen = root.find("CanvasFinish"))
        layFinish(*screen, designFor(tree.camera().layout()), tree.camera().worldSize());
}

}  // namespace design
