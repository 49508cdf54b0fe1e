#include "design/KlondikeScreen.h"

#include <string>

#include "app/ComponentSo.h"
#include "art/CardArt.h"
#include "art/TableArt.h"
#include "design/Placement.h"
#include "design/TableParts.h"
#include "economy/AdmobSmall.h"
#include "economy/FullBanner.h"
#include "engine/SceneTree.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/cards/PileShift.h"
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
constexpr Color kInk = kTableInk;
constexpr Color kSoftInk = kTableSoftInk;

// Where the table's things lie in one layout. Tableau piles stand in seven columns `pitch`
// apart; the foundations, the waste and the stock lie over columns 0-3, 5 and 6.
struct TableDesign {
    engine::Vec2 card;
    float pitch;
    float topRowY;
    float tableauY;
    Vec3 hudPanel;
    Vec2 hudPanelSize;
    // Score, moves and clock (each caption lies just above its counter).
    Vec3 counters[3];
    Vec3 mode;
    Vec3 sound;
    Vec3 stockCount;
    Vec3 autoFinish;
    Vec2 autoFinishSize;
    Vec3 hint;  // the hint button
    Vec2 hintSize;
    Vec3 deal;  // the deal's number, on one line
    Vec2 dealSize;
    Vec3 actions;  // undo, redo, restart and new deal, each `actionStep` from the one before
    Vec3 actionStep;
    Vec2 actionSize;

    float column(int i) const { return (i - 3) * pitch; }
};

// A phone held upright: seven columns fill the 22.5-unit width, the counters on a panel above.
constexpr TableDesign kPortrait{
    .card = {2.9f, 4.1f},
    .pitch = 3.1f,
    .topRowY = 13.0f,
    .tableauY = 7.4f,
    .hudPanel = {0, 18.4f, 0},
    .hudPanelSize = {15.6f, 2.6f},
    .counters = {{-5, 17.9f, 0}, {0, 17.9f, 0}, {5, 17.9f, 0}},
    .mode = {-9.9f, 18.4f, 0},
    .sound = {9.9f, 18.4f, 0},
    .stockCount = {3 * 3.1f, 13.0f - 4.1f / 2 - 0.5f, 0},
    .autoFinish = {0, -11.6f, 0},
    .autoFinishSize = {9, 2.4f},
    .hint = {-8.9f, -14.4f, 0},
    .hintSize = {4.2f, 2.2f},
    .deal = {8.0f, -12.0f, 0},
    .dealSize = {5.6f, 1.2f},
    .actions = {-4.45f, -14.4f, 0},
    .actionStep = {4.45f, 0, 0},
    .actionSize = {4.2f, 2.2f},
};

// A window wider than tall: the cards as large as the 22.5-unit height allows, two rows and a
// tableau pile of 19 cards (0.7 apart) top to bottom; the counters and buttons beside them.
// Larger cards would hide the rank a covered card shows in its 0.7-unit strip.
constexpr float kLandscapeCardH = 4.3f;
constexpr TableDesign kLandscape{
    .card = {kLandscapeCardH * 2.9f / 4.1f, kLandscapeCardH},
    .pitch = 3.3f,
    .topRowY = 8.75f,
    .tableauY = 3.95f,
    .hudPanel = {-15.7f, 0.8f, 0},
    .hudPanelSize = {6.6f, 10.2f},
    .counters = {{-15.7f, 3.6f, 0}, {-15.7f, 0.3f, 0}, {-15.7f, -3.0f, 0}},
    .mode = {-15.7f, 8.6f, 0},
    .sound = {15.7f, 8.6f, 0},
    .stockCount = {3 * 3.3f + kLandscapeCardH * 2.9f / 4.1f / 2 + 0.9f, 8.75f, 0},
    .autoFinish = {15.7f, -8.6f, 0},
    .autoFinishSize = {7.8f, 2.4f},
    .hint = {15.7f, -5.4f, 0},
    .hintSize = {5.2f, 2.0f},
    .deal = {15.7f, -3.5f, 0},
    .dealSize = {6.4f, 1.2f},
    .actions = {15.7f, 5.8f, 0},
    .actionStep = {0, -2.2f, 0},
    .actionSize = {6.4f, 1.9f},
};

const TableDesign& designFor(engine::Layout layout) {
    return layout == engine::Layout::Landscape ? kLandscape : kPortrait;
}

Node& pile(Node& parent, int number, const std::string& picture) {
    Node& n = made(parent, "Pilo" + two(number));
    if (!picture.empty()) n.addComponent<Image>(picture);
    return n;
}

Node& zone(Node& parent, int number) {
    Node& n = made(parent, "DropZone" + two(number));
    n.setActive(false);
    return n;
}

// Places every node of the table for `d`, cards included: the piles carry their cards along.
void layTable(Node& table, const TableDesign& d, const CanvasGame& game, Vec2 world) {
    table.setSize(world);
    table.find("Background")->setSize(world);
    layHud(table, d.hudPanel, d.hudPanelSize, d.counters, 6);
    put(table.find("ImageModeJoc"), d.mode, {2.2f, 2.2f});
    put(table.find("ButtonSound"), d.sound, {2.2f, 2.2f});
    put(table.find("ButtonHint"), d.hint, d.hintSize);
    put(table.find("ButtonHint/Label"), {0, 0, 0}, {d.hintSize.x - 0.4f, d.hintSize.y - 0.5f});
    put(table.find("TextDeal"), d.deal, d.dealSize);
    layTableActions(table, d.actions, d.actionStep, d.actionSize);

    const Vec3 stock{d.column(6), d.topRowY, 0};
    for (int k = 0; k < 4; ++k) {
        const Vec3 at{d.column(k), d.topRowY, 0};
        put(game.pilonsFinal[k], at, d.card);
        put(game.pilonsFinalDropZone[k], at, {d.pitch - 0.1f, d.card.y + 0.4f});
        put(game.pilonsFinalPujar[k], {d.column(2 * k), 0, 0}, d.card);
    }
    put(game.piloBarallaDestapat, {d.column(5), d.topRowY, 0}, d.card);
    put(&game.imagePiloBaralla->node(), stock, d.card);
    put(game.piloBarallaTapat, stock, d.card);
    put(&game.buttonPiloBarallTapat->node(), stock, d.card);
    put(&game.textNCartes->node(), d.stockCount, {3, 0.8f});
    for (int i = 0; i < 7; ++i) {
        const Vec3 at{d.column(i), d.tableauY, 0};
        put(game.pilonsTauler[i], at, d.card);
        put(game.pilonsDropZone[i], at, {d.pitch - 0.1f, d.card.y + 0.4f});
    }

    put(game.buttonAutocompletar, d.autoFinish, d.autoFinishSize);
    put(game.buttonAutocompletar->find("Label"), {0, 0, 0},
        {d.autoFinishSize.x - 0.5f, d.autoFinishSize.y - 0.4f});
    put(game.textFinish, {0, 0, 0}, {20, 4});

    // Every card, wherever it lies or travels, and the template of those to come.
    std::vector<Node*> stack{&table};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (CanvasGame::isCarta(n) || n == game.plantillaCarta) n->setSize(d.card);
        for (Node* c : n->children()) stack.push_back(c);
    }
}
}  // namespace

void buildKlondikeScreen(engine::SceneTree& tree, Node& root) {
    const bool spanish = klondike::GamePref::getIsSpanishCards(tree.services().prefs());
    const bool three = klondike::GamePref::getIsDestapades3Cartes(tree.services().prefs());

    Node& table = made(root, "CanvasGame");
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

    made(table, "Background").addComponent<Image>("table_felt").setRaycastTarget(false);

    // Counters and corners.
    const HudCounters hud = makeHud(table);
    game.textPunts = hud.punts;
    game.textMoviments = hud.moviments;
    game.textTemps = hud.temps;
    Node& mode = made(table, "ImageModeJoc");
    game.imageModeJoc = &mode.addComponent<Image>(art::modeName(spanish, three ? 3 : 1));
    game.imageModeJoc->setRaycastTarget(false);
    Node& sound = made(table, "ButtonSound");
    sound.addComponent<Image>("sound_off");
    sound.addComponent<Button>();
    auto& so = sound.addComponent<app::ComponentSo>();
    so.soOn = "sound_on";
    so.soOff = "sound_off";
    Node& hint = made(table, "ButtonHint");
    hint.addComponent<Image>("button_gold");
    hint.addComponent<Button>().addListener([&game] { game.showHint(); });
    Text& hintLabel = tableText(hint, "Label", "", 1.0f, Color::rgb(0x3b2a00));
    hintLabel.setBold(true);
    hintLabel.node().addComponent<i18n::TextScript>("hint");
    game.textDeal = &tableText(table, "TextDeal", "", 0.9f, Color::rgb(0xd6e6d6));
    game.textDeal->setWrap(false);
    makeTableActions(table);

    // Top row: foundations on the left, waste and stock on the right (the fan opens leftward).
    // The table's set-up shows the right deck's ace and king pictures on the empty piles.
    for (int k = 0; k < 4; ++k)
        game.pilonsFinal.push_back(&pile(table, 7 + k, art::pokerAceSlotName(k + 1)));
    game.piloBarallaDestapat = &pile(table, 11, "");
    Node& place = made(table, "ImagePiloBaralla");
    game.imagePiloBaralla = &place.addComponent<Image>("stock_place");
    game.piloBarallaTapat = &pile(table, 12, "");
    game.textNCartes = &tableText(table, "TextNCartes", "0", 0.7f, kSoftInk);

    for (int i = 0; i < 7; ++i)
        game.pilonsTauler.push_back(&pile(table, i, art::pokerKingSlotName()));

    // Intermediate points of the raise closing animation.
    for (int k = 0; k < 4; ++k) game.pilonsFinalPujar.push_back(&made(table, "PiloPujar" + two(k)));

    for (int i = 0; i < 7; ++i) {
        Node& z = zone(table, i);
        z.addComponent<klondike::DropZoneCartaPilo>().canvasGame = &game;
        game.pilonsDropZone.push_back(&z);
    }
    for (int k = 0; k < 4; ++k) {
        Node& z = zone(table, 7 + k);
        z.addComponent<klondike::DropZonePiloFinal>().canvasGame = &game;
        game.pilonsFinalDropZone.push_back(&z);
    }

    // A tap on the stock reaches this button, which lies over it.
    Node& stockButton = made(table, "ButtonPiloBaralla");
    game.buttonPiloBarallTapat = &stockButton.addComponent<Button>();
    game.buttonPiloBarallTapat->addListener([&game] { game.onClickPiloBarallaTapat(); });

    game.capaSuperior = &placed(table, "CapaSuperior", {0, 0, 0}, {0, 0});

    Node& finishButton = made(table, "ButtonAutocompletar");
    finishButton.addComponent<Image>("button_gold");
    finishButton.addComponent<Button>().addListener([&game] { game.onClickAutocompletar(); });
    Text& finishLabel = tableText(finishButton, "Label", "", 1.1f, Color::rgb(0x3b2a00));
    finishLabel.setBold(true);
    finishLabel.node().addComponent<i18n::TextScript>("auto_finish");
    finishButton.setActive(false);
    game.buttonAutocompletar = &finishButton;

    Node& finish = made(table, "TextFinish");
    // On a dark plate: the message shows over the cards, which are white.
    finish.addComponent<Image>("toast_panel").setRaycastTarget(false);
    finish.addComponent<Text>("", 2.6f, kInk).setBold(true);
    finish.addComponent<i18n::TextScript>("you_won");
    finish.setActive(false);
    game.textFinish = &finish;

    // Every card node is a copy of this template.
    Node& templ = made(table, "PlantillaCarta");
    templ.addComponent<Image>(art::backName());
    templ.addComponent<klondike::CardMono>();
    templ.setActive(false);
    game.plantillaCarta = &templ;

    // The banner at the bottom, below the lowest a tableau run reaches, and the interstitials.
    placed(table, "AdmobSmall", {0, 0, 0}, {0, 0}).addComponent<economy::AdmobSmall>();
    placed(table, "FullBanner", {0, 0, 0}, {0, 0}).addComponent<economy::FullBanner>();

    const engine::Camera& camera = tree.camera();
    layTable(table, designFor(camera.layout()), game, camera.worldSize());
}

void relayKlondikeScreen(engine::SceneTree& tree, Node& root) {
    Node* table = root.find("CanvasGame");
    auto* game = table ? table->getComponent<CanvasGame>() : nullptr;
    if (!game) return;
    const cards::PileShift shift(*table);
    const engine::Camera& camera = tree.camera();
    layTable(*table, designFor(camera.layout()), *game, camera.worldSize());
    shift.carry(*table);
    // Mid-drag the zones wait over the piles' new tops.
    if (game->pilonsFinalDropZone.front()->activeSelf()) game->habilitarDropZonePilons();
}

}  // namespace design
