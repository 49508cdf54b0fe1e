#include "design/SpiderScreen.h"

#include <algorithm>
#include <string>

#include "app/ComponentSo.h"
#include "art/CardArt.h"
#include "design/Placement.h"
#include "economy/AdmobSmall.h"
#include "economy/FullBanner.h"
#include "engine/AudioSource.h"
#include "engine/SceneTree.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/spider/CanvasGameSpider.h"
#include "games/spider/CardMonoSpider.h"
#include "games/spider/DropZoneCartaPiloSpider.h"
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
using spider::CanvasGameSpider;

namespace {
// Ten columns fill the 22.5-unit width. A column of 25 cards at 0.6 reaches down to about -7,
// and even one past the limit, which leaves the table at once, stays above the bottom edge.
constexpr Vec2 kCard{2.05f, 2.9f};
constexpr float kColumnPitch = 2.22f;
constexpr float kTopRowY = 13.4f;
constexpr float kTableauY = 8.8f;
constexpr float kStackStep = 0.32f;    // between the stock's stacks, leftward
constexpr float kSuitStep = 0.75f;     // between the completed-suit pictures
constexpr float kLeaveSeconds = 0.6f;  // a completed suit's cards fade out
constexpr Color kInk = Color::rgb(0xfdfbf5);
constexpr Color kSoftInk = Color::rgb(0xcfe6d6);

float column(int i) {
    return (i - 4.5f) * kColumnPitch;
}

std::string two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

Text& text(Node& parent, const std::string& name, const std::string& s, Vec3 at, Vec2 size,
           float fontSize, Color color = kInk) {
    return placed(parent, name, at, size).addComponent<Text>(s, fontSize, color);
}

// A counter under its caption; returns the counter.
Text& counter(Node& parent, const std::string& name, const std::string& start, float x,
              const std::string& caption) {
    text(parent, name + "Caption", "", {x, 18.9f, 0}, {6, 0.9f}, 0.7f, kSoftInk)
        .node()
        .addComponent<i18n::TextScript>(caption);
    Text& value = text(parent, name, start, {x, 17.9f, 0}, {6, 1.3f}, 1.15f);
    value.setBold(true);
    return value;
}

void fade(Node& card, float seconds) {
    if (auto* image = card.getComponent<Image>()) {
        const Color c = image->tint();
        image->setTint({c.r, c.g, c.b, std::max(0.0f, 1 - seconds / kLeaveSeconds)});
    }
}

// A completed suit's picture grows in from nothing.
void growIn(Node& picture, float seconds) {
    const float s = std::min(1.0f, 0.4f + seconds / 0.25f * 0.6f);
    picture.setLocalScale({s, s, 1});
}
}  // namespace

void buildSpiderScreen(engine::SceneTree&, Node& root) {
    Node& table = placed(root, "CanvasGame", {0, 0, 0}, engine::Camera::kWorldSize);
    table.addComponent<shell::BackButton>().scene = spider::SceneManagerZarpoSpider::MainScene;
    auto& game = table.addComponent<CanvasGameSpider>();
    game.audioSource = &table.addComponent<engine::AudioSource>();
    game.flipCard = art::makeCardSound();
    for (int pal = 1; pal <= 4; ++pal)
        for (int n = 1; n <= 13; ++n) game.spriteCartes.push_back(art::pokerFaceName(n, pal));
    game.spriteBack = art::backName();

    placed(table, "Background", {0, 0, 0}, engine::Camera::kWorldSize)
        .addComponent<Image>("table_felt")
        .setRaycastTarget(false);

    placed(table, "HudPanel", {0, 18.4f, 0}, {15.6f, 2.6f})
        .addComponent<Image>("hud_panel")
        .setRaycastTarget(false);
    game.textPunts = &counter(table, "TextPunts", "0", -5, "points");
    game.textMoviments = &counter(table, "TextMoviments", "0", 0, "movements");
    game.textTemps = &counter(table, "TextTemps", "00:00", 5, "time");
    Node& sound = placed(table, "ButtonSound", {9.9f, 18.4f, 0}, {2.2f, 2.2f});
    sound.addComponent<Image>("sound_off");
    sound.addComponent<Button>();
    auto& so = sound.addComponent<app::ComponentSo>();
    so.soOn = "sound_on";
    so.soOff = "sound_off";

    // Top row, left: where the completed suits show, each an ace that grows in.
    placed(table, "SlotPalsComplets", {column(0), kTopRowY, 0}, kCard)
        .addComponent<Image>("slot_spider_suit")
        .setRaycastTarget(false);
    for (int k = 0; k < 8; ++k) {
        Node& n =
            placed(table, "PalComplet" + two(k), {column(0) + k * kSuitStep, kTopRowY, 0}, kCard);
        auto& image = n.addComponent<Image>(art::pokerFaceName(1, 4));
        image.setRaycastTarget(false);
        image.setEnabled(false);
        n.addComponent<Animator>(growIn, 0.25f);
        game.imagesPiloFinal.push_back(&image);
    }

    // Top row, right: the stock. Stacks 0 to 4 are its five deals, fanned leftward; 5 to 10
    // lie on the last of them and give the opening rows.
    game.piloTapat = &placed(table, "PiloTapat", {column(9), kTopRowY, 0}, kCard);
    for (int i = 0; i <= 10; ++i) {
        const float dx = -kStackStep * static_cast<float>(4 - std::min(i, 4));
        Node& stack = placed(*game.piloTapat, "Stack" + two(i), {dx, 0, 0}, kCard);
        stack.addComponent<Image>(art::backName());
        game.pilonsTapat.push_back(&stack);
    }

    // The tableau. The piles share one parent, so a pile brought to the front of the others
    // is still drawn under the layers that follow.
    Node& piles = placed(table, "Pilons", {0, 0, 0}, {0, 0});
    for (int i = 0; i < 10; ++i) {
        Node& pile = placed(piles, "Pilo" + two(i), {column(i), kTableauY, 0}, kCard);
        pile.addComponent<Image>("slot_spider");
        game.pilonsTauler.push_back(&pile);
    }
    for (int i = 0; i < 10; ++i) {
        Node& z = placed(table, "DropZone" + two(i), {column(i), kTableauY, 0},
                         {kColumnPitch - 0.05f, kCard.y + 0.4f});
        z.setActive(false);
        z.addComponent<spider::DropZoneCartaPiloSpider>().canvasGame = &game;
        game.pilonsDropZone.push_back(&z);
    }

    game.capaSortida = &placed(table, "CapaSortida", {0, 0, 0}, {0, 0});
    game.capaSuperior = &placed(table, "CapaSuperior", {0, 0, 0}, {0, 0});

    Node& finish = placed(table, "TextFinish", {0, -12, 0}, {20, 4});
    finish.addComponent<Text>("", 2.6f, kInk).setBold(true);
    finish.addComponent<i18n::TextScript>("you_won");
    finish.setActive(false);
    game.textFinish = &finish;

    // Every card node is a copy of this template; its animator fades a completed suit out.
    Node& templ = placed(table, "PlantillaCarta", {0, 0, 0}, kCard);
    templ.addComponent<Image>(art::backName());
    templ.addComponent<spider::CardMonoSpider>();
    templ.addComponent<Animator>(fade, kLeaveSeconds);
    templ.setActive(false);
    game.plantillaCarta = &templ;

    placed(table, "AdmobSmall", {0, 0, 0}, {0, 0}).addComponent<economy::AdmobSmall>();
    placed(table, "FullBanner", {0, 0, 0}, {0, 0}).addComponent<economy::FullBanner>();
}

}  // namespace design
