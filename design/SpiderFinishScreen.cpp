#include "design/SpiderFinishScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/SpiderArt.h"
#include "design/CoinDesign.h"
#include "design/Placement.h"
#include "economy/CoinsHelper.h"
#include "economy/FullBanner.h"
#include "engine/SceneTree.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/spider/CanvasFinishSpider.h"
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

Text& caption(Node& parent, const std::string& name, const std::string& tag, Vec3 at, Vec2 size,
              float fontSize) {
    Text& t = text(parent, name, "", at, size, fontSize, kSoftInk);
    t.node().addComponent<i18n::TextScript>(tag);
    return t;
}

// A value under its caption; returns the value.
Text& figure(Node& parent, const std::string& name, const std::string& tag, Vec3 at) {
    caption(parent, name + "Caption", tag, {at.x, at.y + 0.9f, 0}, {6.5f, 0.9f}, 0.7f);
    Text& value = text(parent, name, "0", at, {6.5f, 1.4f}, 1.3f);
    value.setBold(true);
    return value;
}

Button& button(Node& parent, const std::string& name, const std::string& tag, Vec3 at, Vec2 size,
               const std::string& picture, float fontSize) {
    Node& n = placed(parent, name, at, size);
    n.addComponent<Image>(picture);
    Button& b = n.addComponent<Button>();
    Text& label = text(n, "Label", "", {0, 0, 0}, {size.x - 0.4f, size.y - 0.3f}, fontSize,
                       picture == "button_gold" ? kButtonInk : kInk);
    label.setBold(true);
    label.node().addComponent<i18n::TextScript>(tag);
    return b;
}

// The current mode's picture breathes.
void breathe(Node& n, float seconds) {
    const float s = 1 + 0.06f * std::sin(seconds * 3.0f);
    n.setLocalScale({s, s, 1});
}
}  // namespace

void buildSpiderFinishScreen(engine::SceneTree&, Node& root) {
    Node& screen = placed(root, "CanvasFinish", {0, 0, 0}, engine::Camera::kWorldSize);
    placed(screen, "Background", {0, 0, 0}, engine::Camera::kWorldSize)
        .addComponent<Image>("table_felt")
        .setRaycastTarget(false);
    auto& finish = screen.addComponent<CanvasFinishSpider>();
    screen.addComponent<shell::BackButton>().scene = spider::SceneManagerZarpoSpider::MainScene;
    economy::CoinsHelper& coins = coinCounter(screen, {7.4f, 18.3f, 0});
    finish.coinsUpMeter = coins.TextCoins->node().parent()->find("ImageCoin");

    caption(screen, "TextTitle", "congratulations", {0, 15.2f, 0}, {20, 2}, 1.9f).setColor(kInk);
    for (int m = 0; m <= 2; ++m) finish.imagesModeJoc.push_back(art::spiderModeName(m));
    Node& modeJoc = placed(screen, "ImageModeJoc", {0, 11.2f, 0}, {4.2f, 4.2f});
    finish.imageModeJoc = &modeJoc.addComponent<Image>(art::spiderModeName(0));
    finish.imageModeJoc->setRaycastTarget(false);

    finish.textNPoints = &figure(screen, "TextNPoints", "points", {-7, 6.6f, 0});
    finish.textNMovements = &figure(screen, "TextNMovements", "movements", {0, 6.6f, 0});
    finish.textNTime = &figure(screen, "TextNTime", "time", {7, 6.6f, 0});
    finish.textNTime->setText("00:00");
    finish.textFinish = &figure(screen, "TextFinish", "games_won", {0, 3.0f, 0});

    // The records, one column per mode.
    const char* modeTags[] = {"mode_1_suit", "mode_2_suits", "mode_4_suits"};
    caption(screen, "TextGamesWonCaption", "games_won", {-7.4f, -3.6f, 0}, {6, 0.9f}, 0.65f);
    caption(screen, "TextBestScoreCaption", "best_score", {-7.4f, -5.0f, 0}, {6, 0.9f}, 0.65f);
    for (int j = 0; j <= 2; ++j) {
        const float x = -2.2f + 5.2f * static_cast<float>(j);
        Node& picture = placed(screen, "ImageMode" + std::to_string(j), {x, 0.0f, 0}, {2.6f, 2.6f});
        auto& image =
            picture.addComponent<Image>(art::spiderModeName(j), Color{1, 1, 1, kModeStartAlpha});
        image.setRaycastTarget(false);
        picture.addComponent<Animator>(breathe, 2.1f, true);
        finish.imagesMode.push_back(&image);
        caption(screen, "TextMode" + std::to_string(j), modeTags[j], {x, -1.9f, 0}, {5, 0.9f},
                0.65f);
        finish.textFinishMode.push_back(
            &text(screen, "TextFinishMode" + std::to_string(j), "0", {x, -3.6f, 0}, {5, 1.1f}, 1));
        finish.textPointsMode.push_back(
            &text(screen, "TextPointsMode" + std::to_string(j), "0", {x, -5.0f, 0}, {5, 1.1f}, 1));
    }

    // The coins won: the bag they leave from, with their count.
    Node& bag = placed(screen, "PaquetCoin", {-1.2f, -8.8f, 0}, {2.6f, 2.6f});
    bag.addComponent<Image>("coin_bag").setRaycastTarget(false);
    finish.paquetCoin = &bag;
    finish.coinsNewCoins = &placed(bag, "CoinsNewCoins", {0, 0.3f, 0}, {0, 0});
    finish.textCoins =
        &text(screen, "TextCoins", "", {1.8f, -8.8f, 0}, {3.5f, 1.5f}, 1.3f, Color::rgb(0xf6d35b));
    finish.textCoins->setBold(true);

    button(screen, "ButtonSiguiente", "next_game", {0, -12.8f, 0}, {11, 2.6f}, "button_gold", 1.2f)
        .addListener([&finish] { finish.buttonClickSiguiente(); });
    button(screen, "ButtonLeaderBoard", "leaderboard", {-7.2f, -16.6f, 0}, {6.8f, 2.2f},
           "button_plain", 0.75f)
        .addListener([&finish] { finish.openLeaderBoard(); });
    button(screen, "ButtonAchievements", "achievements", {0, -16.6f, 0}, {6.8f, 2.2f},
           "button_plain", 0.75f)
        .addListener([&finish] { finish.openAchivements(); });
    button(screen, "ButtonShare", "share", {7.2f, -16.6f, 0}, {6.8f, 2.2f}, "button_plain", 0.75f)
        .addListener([&finish] { finish.sharePoints(); });
    placed(screen, "FullBanner", {0, 0, 0}, {0, 0}).addComponent<economy::FullBanner>();
}

}  // namespace design
