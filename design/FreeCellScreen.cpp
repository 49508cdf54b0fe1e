#include "design/FreeCellScreen.h"

#include <string>

#include "app/ComponentSo.h"
#include "art/CardArt.h"
#include "art/FreeCellArt.h"
#include "design/Placement.h"
#include "economy/AdmobSmall.h"
#include "economy/FullBanner.h"
#include "engine/AudioSource.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "games/freecell/CardMonoFreeCell.h"
#include "games/freecell/DropZoneFreeCell.h"
#include "games/freecell/SceneManagerZarpoFreeCell.h"
#include "i18n/TextScript.h"
#include "shell/BackButton.h"

namespace design {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Image;
using engine::ui::Text;
using freecell::CanvasGameFreeCell;

namespace {
// Eight columns fill the 22.5-unit width; cards keep the deck's shape.
constexpr Vec2 kCard{2.6f, 3.68f};
constexpr float kColumnPitch = 2.78f;
constexpr float kTopRowY = 13.3f;
constexpr float kTableauY = 8.5f;
constexpr Color kInk = Color::rgb(0xfdfbf5);
constexpr Color kSoftInk = Color::rgb(0xcfe6d6);

float column(int i) {
    return (i - 3.5f) * kColumnPitch;
}

std::string two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

Text& text(Node& parent, const std::string& name, const std::string& s, Vec3 at, Vec2 size,
           float fontSize, Color color = kInk) {
    return placed(parent, name, at, size).addComponent<Text>(s, fontSize, color);
}

// A counter under its translated caption; returns the counter.
Text& counter(Node& parent, const std::string& name, const std::string& tag,
              const std::string& start, float x) {
    text(parent, name + "Caption", "", {x, 18.9f, 0}, {6, 0.9f}, 0.7f, kSoftInk)
        .node()
        .addComponent<i18n::TextScript>(tag);
    Text& value = text(parent, name, start, {x, 17.9f, 0}, {6, 1.3f}, 1.15f);
    value.setBold(true);
    return value;
}

Node& pile(Node& parent, const std::string& kind, int number, Vec3 at, const std::string& picture) {
    Node& n = placed(parent, kind + two(number), at, kCard);
    n.addComponent<Image>(picture);
    return n;
}
}  // namespace

void buildFreeCellScreen(engine::SceneTree&, Node& root) {
    Node& table = placed(root, "CanvasGame", {0, 0, 0}, engine::Camera::kWorldSize);
    auto& game = table.addComponent<CanvasGameFreeCell>();
    table.addComponent<shell::BackButton>().scene =
        freecell::SceneManagerZarpoFreeCell::MainSceneFreeCell;
    game.audioSource = &table.addComponent<engine::AudioSource>();
    game.flipCard = art::makeCardSound();
    for (int pal = 1; pal <= 4; ++pal)
        for (int n = 1; n <= 13; ++n) game.spriteCartes.push_back(art::freeCellFaceName(n, pal));

    placed(table, "Background", {0, 0, 0}, engine::Camera::kWorldSize)
        .addComponent<Image>("table_felt")
        .setRaycastTarget(false);

    placed(table, "HudPanel", {0, 18.4f, 0}, {15.6f, 2.6f})
        .addComponent<Image>("hud_panel")
        .setRaycastTarget(false);
    game.textPunts = &counter(table, "TextPunts", "points", "0", -5);
    game.textMoviments = &counter(table, "TextMoviments", "movements", "0", 0);
    game.textTemps = &counter(table, "TextTemps", "time", "00:00", 5);
    Node& sound = placed(table, "ButtonSound", {9.9f, 18.4f, 0}, {2.2f, 2.2f});
    sound.addComponent<Image>("sound_off");
    sound.addComponent<engine::ui::Button>();
    auto& so = sound.addComponent<app::ComponentSo>();
    so.soOn = "sound_on";
    so.soOff = "sound_off";

    // The piles are siblings, so that raising one draws its cards above all the others.
    for (int j = 0; j < 4; ++j)
        game.pilonsFreecell.push_back(
            &pile(table, "PiloFreecell", j, {column(j), kTopRowY, 0}, art::freeCellSlotName()));
    for (int k = 0; k < 4; ++k)
        game.pilonsFinal.push_back(&pile(table, "PiloFinal", k, {column(4 + k), kTopRowY, 0},
                                         art::freeCellAceSlotName(k + 1)));
    for (int i = 0; i < 8; ++i)
        game.pilonsTauler.push_back(
            &pile(table, "PiloTauler", i, {column(i), kTableauY, 0}, art::cascadeSlotName()));

    // Dealt cards rise from the bottom edge.
    game.piloSortida = &placed(table, "PiloSortida", {0, -22, 0}, kCard);

    Node& zones = placed(table, "PilonsDropZone", {0, 0, 0}, {0, 0});
    zones.setActive(false);
    game.pilonsDropZone = &zones;
    Node& zone =
        placed(table, "PlantillaDropZone", {0, 0, 0}, {kColumnPitch - 0.05f, kCard.y + 0.4f});
    zone.addComponent<freecell::DropZoneFreeCell>();
    zone.setActive(false);
    game.plantillaDropZone = &zone;

    Node& finish = placed(table, "TextFinish", {0, -12, 0}, {20, 4});
    finish.addComponent<Text>("", 2.6f, kInk).setBold(true);
    finish.addComponent<i18n::TextScript>("you_won");
    finish.setActive(false);
    game.textFinish = &finish;

    // The advertising, until the menus carry it: a banner below the cascades' reach, and the
    // interstitial the end of a game asks for.
    placed(table, "AdmobSmall", {0, 0, 0}, {0, 0}).addComponent<economy::AdmobSmall>();
    placed(table, "FullBanner", {0, 0, 0}, {0, 0}).addComponent<economy::FullBanner>();

    // Every card node is a copy of this template.
    Node& templ = placed(table, "PlantillaCarta", {0, 0, 0}, kCard);
    templ.addComponent<Image>(art::backName());
    templ.addComponent<freecell::CardMonoFreeCell>();
    templ.setActive(false);
    game.plantillaCarta = &templ;
}

}  // namespace design
