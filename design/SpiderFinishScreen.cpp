#include "design/SpiderFinishScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/SpiderArt.h"
#include "design/CoinDesign.h"
#include "design/FinishParts.h"
#include "design/Placement.h"
#include "economy/CoinsHelper.h"
#include "economy/FullBanner.h"
#include "engine/SceneTree.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/spider/CanvasFinishSpider.h"
#include "games/spider/CanvasGameSpider.h"
#include "games/spider/SceneManagerZarpoSpider.h"
#include "i18n/TextScript.h"
#include "shell/BackButton.h"

namespace design {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Animator;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using spider::CanvasFinishSpider;

namespace {
constexpr Color kInk = Color::rgb(0xfdfbf5);
constexpr Color kSoftInk = Color::rgb(0xcfe6d6);
constexpr Color kButtonInk = Color::rgb(0x3b2a00);
constexpr float kModeStartAlpha = 0.35f;  // a mode without a win

Text& text(Node& parent, const std::string& name, const std::string& s, Vec3 at, Vec2 size,
           float fontSize, Color color = kInk) {
    return placed(parent, name, at, size).addComponent<Text>(s, fontSize, color);
}

// The tag goes to a TextScript, which supplies the words, so the text itself starts empty. It is
// returned for callers that want another colour, as the title does.
Text& caption(Node& parent, const std::string& name, const std::string& tag, Vec3 at, Vec2 size,
              float fontSize) {
    Text& t = text(parent, name, "", at, size, fontSize, kSoftInk);
    t.node().addComponent<i18n::TextScript>(tag);
    return t;
}

// A value under its caption; returns the value.
Text& figure(Node& parent, const std::string& name, const std::string& tag) {
    // The caption is a sibling of the value, not its child, so both must be placed. Its name is
    // the value's plus "Caption", as in "TextNPointsCaption", and figureAt relies on that.
    caption(parent, name + "Caption", tag, {0, 0, 0}, {6.5f, 0.9f}, 0.7f);
    Text& value = text(parent, name, "0", {0, 0, 0}, {6.5f, 1.4f}, 1.3f);
    value.setBold(true);
    return value;
}

// Where the screen's parts lie in one layout: the figures of the game just won (points, moves
// and time in a row, the games won below), the records of the three modes in columns with their
// captions on the left, the coins won, the next-game button and the three small buttons.
struct FinishDesign {
    Vec3 coins;
    Vec3 title;
    Vec3 mode;
    Vec3 figures;  // the middle figure of the row
    float figureStep;
    Vec3 records;  // the first mode's picture lies 2.2 to the right
    float columnStep;
    Vec3 bag;  // the coin count lies beside it
    Vec3 next;
    Vec3 small;  // the middle one of the three
    Vec3 replay;
};

constexpr float kGamesWonDrop = 3.6f;  // from the row of figures to the games won
constexpr float kCaptionRise = 1.15f;  // from a figure to its caption, clear of its digits

// Upright: one column from the title down to the buttons.
constexpr FinishDesign kPortrait{
    .coins = {7.4f, 18.3f, 0},
    .title = {0, 15.2f, 0},
    .mode = {0, 11.2f, 0},
    .figures = {0, 6.6f, 0},
    .figureStep = 7,
    .records = {0, 0, 0},
    .columnStep = 5.2f,
    .bag = {-1.2f, -8.6f, 0},
    .next = {0, -11.7f, 0},
    .small = {0, -15.0f, 0},
    .replay = {0, -18.0f, 0},
};

// Wide: the game just won and the coins on the left, the mode and the records on the right,
// every button in one row above the banner.
constexpr FinishDesign kLandscape{
    .coins = {16.4f, 9.6f, 0},
    .title = {-10, 9.2f, 0},
    .mode = {12.6f, 6.6f, 0},
    .figures = {-10, 4.6f, 0},
    .figureStep = 6.2f,
    .records = {10.2f, 2.2f, 0},
    .columnStep = 4.6f,
    .bag = {-11.5f, -2.6f, 0},
    .next = {-13, -6.1f, 0},
    .small = {4.0f, -6.1f, 0},
    .replay = {-13, -9.2f, 0},
};

// Any layout other than Landscape gets the upright design.
const FinishDesign& designFor(engine::Layout layout) {
    return layout == engine::Layout::Landscape ? kLandscape : kPortrait;
}

// The node must exist: the result of find is used without a test, so every name placed by
// layFinish has to be created by the builder.
void at(Node& screen, const std::string& name, Vec3 p) {
    screen.find(name)->setLocalPosition(p);
}

// A figure and its caption above it.
void figureAt(Node& screen, const std::string& name, Vec3 p) {
    at(screen, name, p);
    at(screen, name + "Caption", p + Vec3{0, kCaptionRise, 0});
}

void layFinish(Node& screen, const FinishDesign& d, Vec2 world) {
    screen.setSize(world);
    screen.find("Background")->setSize(world);
    at(screen, "CoinsCounter", d.coins);
    at(screen, "TextTitle", d.title);
    at(screen, "ImageModeJoc", d.mode);
    const char* figures[] = {"TextNPoints", "TextNMovements", "TextNTime"};
    for (int i = 0; i < 3; ++i)
        figureAt(screen, figures[i], d.figures + Vec3{(i - 1) * d.figureStep, 0, 0});
    figureAt(screen, "TextFinish", d.figures - Vec3{0, kGamesWonDrop, 0});

    const Vec3 r = d.records;
    at(screen, "TextGamesWonCaption", r + Vec3{-7.4f, -3.6f, 0});
    at(screen, "TextBestScoreCaption", r + Vec3{-7.4f, -5.0f, 0});
    for (int j = 0; j <= 2; ++j) {
        const std::string n = std::to_string(j);
        const float x = r.x - 2.2f + d.columnStep * static_cast<float>(j);
        at(screen, "ImageMode" + n, {x, r.y, 0});
        at(screen, "TextMode" + n, {x, r.y - 1.9f, 0});
        at(screen, "TextFinishMode" + n, {x, r.y - 3.6f, 0});
        at(screen, "TextPointsMode" + n, {x, r.y - 5.0f, 0});
    }

    at(screen, "PaquetCoin", d.bag);
    at(screen, "TextCoins", d.bag + Vec3{3.0f, 0, 0});
    at(screen, "ButtonSiguiente", d.next);
    at(screen, "ButtonLeaderBoard", d.small - Vec3{7.2f, 0, 0});
    at(screen, "ButtonAchievements", d.small);
    at(screen, "ButtonShare", d.small + Vec3{7.2f, 0, 0});
    at(screen, "ButtonReplay", d.replay);
}

// The current mode's picture breathes.
void breathe(Node& n, float seconds) {
    // The scale swings between 0.94 and 1.06. One breath lasts 2π/3, about 2.09 seconds, close to
    // the 2.1 given to the Animator, so the end of a round nearly meets its start: at 2.1 the
    // scale is about 1.001.
    const float s = 1 + 0.06f * std::sin(seconds * 3.0f);
    n.setLocalScale({s, s, 1});
}
}  // namespace

void buildSpiderFinishScreen(engine::SceneTree& tree, Node& root) {
    Node& screen = placed(root, "CanvasFinish", {0, 0, 0}, engine::Camera::kWorldSize);
    placed(screen, "Background", {0, 0, 0}, engine::Camera::kWorldSize)
        .addComponent<Image>("table_felt")
        .setRaycastTarget(false);
    auto& finish = screen.addComponent<CanvasFinishSpider>();
    screen.addComponent<shell::BackButton>().scene = spider::SceneManagerZarpoSpider::MainScene;
    economy::CoinsHelper& coins = coinCounter(screen, {0, 0, 0});
    finish.coinsUpMeter = coins.TextCoins->node().parent()->find("ImageCoin");

    caption(screen, "TextTitle", "congratulations", {0, 0, 0}, {20, 2}, 1.9f).setColor(kInk);
    for (int m = 0; m <= 2; ++m) finish.imagesModeJoc.push_back(art::spiderModeName(m));
    Node& modeJoc = placed(screen, "ImageModeJoc", {0, 0, 0}, {4.2f, 4.2f});
    finish.imageModeJoc = &modeJoc.addComponent<Image>(art::spiderModeName(0));
    finish.imageModeJoc->setRaycastTarget(false);

    finish.textNPoints = &figure(screen, "TextNPoints", "points");
    finish.textNMovements = &figure(screen, "TextNMovements", "movements");
    finish.textNTime = &figure(screen, "TextNTime", "time");
    finish.textNTime->setText("00:00");
    finish.textFinish = &figure(screen, "TextFinish", "games_won");

    // The records, one column per mode.
    const char* modeTags[] = {"mode_1_suit", "mode_2_suits", "mode_4_suits"};
    caption(screen, "TextGamesWonCaption", "games_won", {0, 0, 0}, {6, 0.9f}, 0.65f);
    caption(screen, "TextBestScoreCaption", "best_score", {0, 0, 0}, {6, 0.9f}, 0.65f);
    for (int j = 0; j <= 2; ++j) {
        Node& picture = placed(screen, "ImageMode" + std::to_string(j), {0, 0, 0}, {2.6f, 2.6f});
        auto& image =
            picture.addComponent<Image>(art::spiderModeName(j), Color{1, 1, 1, kModeStartAlpha});
        image.setRaycastTarget(false);
        picture.addComponent<Animator>(breathe, 2.1f, true);
        finish.imagesMode.push_back(&image);
        caption(screen, "TextMode" + std::to_string(j), modeTags[j], {0, 0, 0}, {5, 0.9f}, 0.65f);
        finish.textFinishMode.push_back(
            &text(screen, "TextFinishMode" + std::to_string(j), "0", {0, 0, 0}, {5, 1.1f}, 1));
        finish.textPointsMode.push_back(
            &text(screen, "TextPointsMode" + std::to_string(j), "0", {0, 0, 0}, {5, 1.1f}, 1));
    }

    // The coins won: the bag they leave from, with their count.
    Node& bag = placed(screen, "PaquetCoin", {0, 0, 0}, {2.6f, 2.6f});
    bag.addComponent<Image>("coin_bag").setRaycastTarget(false);
    finish.paquetCoin = &bag;
    finish.coinsNewCoins = &placed(bag, "CoinsNewCoins", {0, 0.3f, 0}, {0, 0});
    finish.textCoins =
        &text(screen, "TextCoins", "", {0, 0, 0}, {3.5f, 1.5f}, 1.3f, Color::rgb(0xf6d35b));
    finish.textCoins->setBold(true);

    finishButton(screen, "ButtonSiguiente", "next_game", "button_gold", {0, 0, 0}, {11, 2.6f}, 1.2f,
                 kButtonInk)
        .addListener([&finish] { finish.buttonClickSiguiente(); });
    finishButton(screen, "ButtonLeaderBoard", "leaderboard", "button_plain", {0, 0, 0},
                 {6.8f, 2.2f}, 0.75f, kInk)
        .addListener([&finish] { finish.openLeaderBoard(); });
    finishButton(screen, "ButtonAchievements", "achievements", "button_plain", {0, 0, 0},
                 {6.8f, 2.2f}, 0.75f, kInk)
        .addListener([&finish] { finish.openAchivements(); });
    finishButton(screen, "ButtonShare", "share", "button_plain", {0, 0, 0}, {6.8f, 2.2f}, 0.75f,
                 kInk)
        .addListener([&finish] { finish.sharePoints(); });
    finishReplayButton(
        tree, screen, spider::CanvasGameSpider::kDealKey,
        [&finish] { finish.buttonClickSiguiente(); }, "button_plain", {11, 2.2f}, 0.9f, kInk);
    placed(screen, "FullBanner", {0, 0, 0}, {0, 0}).addComponent<economy::FullBanner>();

    layFinish(screen, designFor(tree.camera().layout()), tree.camera().worldSize());
}

// Only moves what is already built, so the values shown are kept; without a "CanvasFinish" under
// the root it does nothing.
void relaySpiderFinishScreen(engine::SceneTree& tree, Node& root) {
    if (Node* screen = root.find("CanvasFinish"))
        layFinish(*screen, designFor(tree.camera().layout()), tree.camera().worldSize());
}

}  // namespace design
