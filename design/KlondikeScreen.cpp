#include "design/KlondikeScreen.h"

#include <string>

#include "app/ComponentSo.h"
#include "art/CardArt.h"
#include "art/TableArt.h"
#include "design/Placement.h"
#include "economy/AdmobSmall.h"
#include "economy/FullBanner.h"
#include "engine/AudioSource.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/CardMono.h"
#include "games/klondike/DropZoneCartaPilo.h"
#include "games/klondike/DropZonePiloFinal.h"
#include "games/klondike/GamePref.h"
#include "i18n/TextScript.h"
#include "shell/BackButton.h"

namespace design {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using klondike::CanvasGame;

namespace {
// Cards of a phone table: seven columns fill the 22.5-unit width.
constexpr Vec2 kCard{2.9f, 4.1f};
constexpr float kColumnPitch = 3.1f;
constexpr float kTopRowY = 13.0f;
constexpr float kTableauY = 7.4f;
constexpr Color kInk = Color::rgb(0xfdfbf5);
constexpr Color kSoftInk = Color::rgb(0xcfe6d6);

float column(int i) {
    return (i - 3) * kColumnPitch;
}

std::string two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

Text& text(Node& parent, const std::string& name, const std::string& s, Vec3 at, Vec2 size,
           float fontSize, Color color = kInk) {
    return placed(parent, name, at, size).addComponent<Text>(s, fontSize, color);
}

// A counter under its caption; returns the counter.
Text& counter(Node& parent, const std::string& name, const std::string& start, float x) {
    text(parent, name + "Caption", "", {x, 18.9f, 0}, {6, 0.9f}, 0.7f, kSoftInk);
    Text& value = text(parent, name, start, {x, 17.9f, 0}, {6, 1.3f}, 1.15f);
    value.setBold(true);
    return value;
}

Node& pile(Node& parent, int number, Vec3 at, const std::string& picture) {
    Node& n = placed(parent, "Pilo" + two(number), at, kCard);
    if (!picture.empty()) n.addComponent<Image>(picture);
    return n;
}

Node& zone(Node& parent, int number, Vec3 at) {
    Node& n = placed(parent, "DropZone" + two(number), at, {kColumnPitch - 0.1f, kCard.y + 0.4f});
    n.setActive(false);
    return n;
}
}  // namespace

void buildKlondikeScreen(engine::SceneTree& tree, Node& root) {
    const bool spanish = klondike::GamePref::getIsSpanishCards(tree.services().prefs());
    const bool three = klondike::GamePref::getIsDestapades3Cartes(tree.services().prefs());

    Node& table = placed(root, "CanvasGame", {0, 0, 0}, engine::Camera::kWorldSize);
    // The back key leaves the game for the menu.
    table.addComponent<shell::BackButton>();
    auto& game = table.addComponent<CanvasGame>();
    game.audioSource = &table.addComponent<engine::AudioSource>();
    game.flipCard = art::makeCardSound();
    for (int pal = 1; pal <= 4; ++pal) {
        for (int n = 1; n <= 12; ++n) game.spriteCartes.push_back(art::spanishFaceName(n, pal));
        for (int n = 1; n <= 13; ++n) game.spriteCartesPocker.push_back(art::pokerFaceName(n, pal));
        game.spriteAsSpanish.push_back(art::spanishAceSlotName(pal));
        game.spriteAsPocker.push_back(art::pokerAceSlotName(pal));
    }
    game.spriteBack = art::backName();
    game.spriteCard_12 = art::spanishKingSlotName();
    game.spriteCard_K = art::pokerKingSlotName();

    placed(table, "Background", {0, 0, 0}, engine::Camera::kWorldSize)
        .addComponent<Image>("table_felt")
        .setRaycastTarget(false);

    // Counters and corners.
    placed(table, "HudPanel", {0, 18.4f, 0}, {15.6f, 2.6f})
        .addComponent<Image>("hud_panel")
        .setRaycastTarget(false);
    game.textPunts = &counter(table, "TextPunts", "0", -5);
    game.textMoviments = &counter(table, "TextMoviments", "0", 0);
    game.textTemps = &counter(table, "TextTemps", "00:00", 5);
    table.find("TextPuntsCaption")->addComponent<i18n::TextScript>("points");
    table.find("TextMovimentsCaption")->addComponent<i18n::TextScript>("movements");
    table.find("TextTempsCaption")->addComponent<i18n::TextScript>("time");
    Node& mode = placed(table, "ImageModeJoc", {-9.9f, 18.4f, 0}, {2.2f, 2.2f});
    game.imageModeJoc = &mode.addComponent<Image>(art::modeName(spanish, three ? 3 : 1));
    game.imageModeJoc->setRaycastTarget(false);
    Node& sound = placed(table, "ButtonSound", {9.9f, 18.4f, 0}, {2.2f, 2.2f});
    sound.addComponent<Image>("sound_off");
    sound.addComponent<Button>();
    auto& so = sound.addComponent<app::ComponentSo>();
    so.soOn = "sound_on";
    so.soOff = "sound_off";

    // Top row: foundations on the left, waste and stock on the right (the fan opens leftward).
    // The table's set-up shows the right deck's ace and king pictures on the empty piles.
    for (int k = 0; k < 4; ++k)
        game.pilonsFinal.push_back(
            &pile(table, 7 + k, {column(k), kTopRowY, 0}, art::pokerAceSlotName(k + 1)));
    game.piloBarallaDestapat = &pile(table, 11, {column(5), kTopRowY, 0}, "");
    Node& place = placed(table, "ImagePiloBaralla", {column(6), kTopRowY, 0}, kCard);
    game.imagePiloBaralla = &place.addComponent<Image>("stock_place");
    game.piloBarallaTapat = &pile(table, 12, {column(6), kTopRowY, 0}, "");
    game.textNCartes =
        &text(table, "TextNCartes", "0", {column(6), kTopRowY - kCard.y / 2 - 0.5f, 0}, {3, 0.8f},
              0.7f, kSoftInk);

    for (int i = 0; i < 7; ++i)
        game.pilonsTauler.push_back(
            &pile(table, i, {column(i), kTableauY, 0}, art::pokerKingSlotName()));

    // Intermediate points of the raise closing animation.
    for (int k = 0; k < 4; ++k)
        game.pilonsFinalPujar.push_back(
            &placed(table, "PiloPujar" + two(k), {column(2 * k), 0, 0}, kCard));

    for (int i = 0; i < 7; ++i) {
        Node& z = zone(table, i, {column(i), kTableauY, 0});
        z.addComponent<klondike::DropZoneCartaPilo>().canvasGame = &game;
        game.pilonsDropZone.push_back(&z);
    }
    for (int k = 0; k < 4; ++k) {
        Node& z = zone(table, 7 + k, {column(k), kTopRowY, 0});
        z.addComponent<klondike::DropZonePiloFinal>().canvasGame = &game;
        game.pilonsFinalDropZone.push_back(&z);
    }

    // A tap on the stock reaches this button, which lies over it.
    Node& stockButton = placed(table, "ButtonPiloBaralla", {column(6), kTopRowY, 0}, kCard);
    game.buttonPiloBarallTapat = &stockButton.addComponent<Button>();
    game.buttonPiloBarallTapat->addListener([&game] { game.onClickPiloBarallaTapat(); });

    game.capaSuperior = &placed(table, "CapaSuperior", {0, 0, 0}, {0, 0});

    Node& finishButton = placed(table, "ButtonAutocompletar", {0, -14.4f, 0}, {9, 2.4f});
    finishButton.addComponent<Image>("button_gold");
    finishButton.addComponent<Button>().addListener([&game] { game.onClickAutocompletar(); });
    Text& finishLabel =
        text(finishButton, "Label", "", {0, 0, 0}, {8.5f, 2}, 1.1f, Color::rgb(0x3b2a00));
    finishLabel.setBold(true);
    finishLabel.node().addComponent<i18n::TextScript>("auto_finish");
    finishButton.setActive(false);
    game.buttonAutocompletar = &finishButton;

    Node& finish = placed(table, "TextFinish", {0, 0, 0}, {20, 4});
    finish.addComponent<Text>("", 2.6f, kInk).setBold(true);
    finish.addComponent<i18n::TextScript>("you_won");
    finish.setActive(false);
    game.textFinish = &finish;

    // Every card node is a copy of this template.
    Node& templ = placed(table, "PlantillaCarta", {0, 0, 0}, kCard);
    templ.addComponent<Image>(art::backName());
    templ.addComponent<klondike::CardMono>();
    templ.setActive(false);
    game.plantillaCarta = &templ;

    // The banner at the bottom, below the lowest a tableau run reaches, and the interstitials.
    placed(table, "AdmobSmall", {0, 0, 0}, {0, 0}).addComponent<economy::AdmobSmall>();
    placed(table, "FullBanner", {0, 0, 0}, {0, 0}).addComponent<economy::FullBanner>();
}

}  // namespace design
