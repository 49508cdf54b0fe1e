#include "design/FreeCellScreen.h"

#include <string>
#include <vector>

#include "app/ComponentSo.h"
#include "art/CardArt.h"
#include "art/FreeCellArt.h"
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
constexpr Color kInk = kTableInk;
constexpr Color kSoftInk = kTableSoftInk;

// Where the table's things lie in one layout. Cascades stand in eight columns `pitch` apart;
// the free cells lie over columns 0-3 and the foundations over 4-7.
struct TableDesign {
    Vec2 card;
    float pitch;
    float topRowY;
    float tableauY;
    Vec3 hudPanel;
    Vec2 hudPanelSize;
    // Score, moves and clock (each caption lies just above its counter).
    Vec3 counters[3];
    float counterWidth;
    Vec3 sound;
    Vec3 hint;  // the hint button
    Vec2 hintSize;
    Vec3 deal;  // the deal's number, on one line
    Vec2 dealSize;
    Vec3 actions;  // undo, redo, restart and new deal, each `actionStep` from the one before
    Vec3 actionStep;
    Vec2 actionSize;
    Vec3 sortida;  // dealt cards rise from below the bottom edge
    Vec3 finish;

    float column(int i) const { return (i - 3.5f) * pitch; }
};

// Upright: eight columns fill the 22.5-unit width, the counters on a panel above.
constexpr TableDesign kPortrait{
    .card = {2.6f, 3.68f},
    .pitch = 2.78f,
    .topRowY = 13.3f,
    .tableauY = 8.5f,
    .hudPanel = {0, 18.4f, 0},
    .hudPanelSize = {15.6f, 2.6f},
    .counters = {{-5, 17.9f, 0}, {0, 17.9f, 0}, {5, 17.9f, 0}},
    .counterWidth = 4.9f,
    .sound = {9.9f, 18.4f, 0},
    .hint = {-9.5f, 18.4f, 0},
    .hintSize = {3.2f, 2.2f},
    .deal = {0, -12.0f, 0},
    .dealSize = {8.0f, 1.2f},
    .actions = {-8.4f, -14.4f, 0},
    .actionStep = {5.6f, 0, 0},
    .actionSize = {5.2f, 2.2f},
    .sortida = {0, -22, 0},
    .finish = {0, -12, 0},
};

// Wide: the cards as large as the 22.5-unit height allows with the longest cascade there can be
// (seven dealt under a king's run down to the two, 19 cards 0.7 apart) below the top row; the
// counters on a panel to the left, the sound switch to the right.
constexpr float kLandscapeCardH = 4.3f;
constexpr TableDesign kLandscape{
    .card = {kLandscapeCardH * 2.6f / 3.68f, kLandscapeCardH},
    .pitch = 3.3f,
    .topRowY = 8.75f,
    .tableauY = 3.95f,
    .hudPanel = {-16.7f, 0.8f, 0},
    .hudPanelSize = {5.8f, 10.2f},
    .counters = {{-16.7f, 3.6f, 0}, {-16.7f, 0.3f, 0}, {-16.7f, -3.0f, 0}},
    .counterWidth = 5.6f,
    .sound = {16.7f, 8.6f, 0},
    .hint = {16.7f, 5.4f, 0},
    .hintSize = {5.2f, 2.0f},
    .deal = {16.7f, 3.6f, 0},
    .dealSize = {5.6f, 1.2f},
    .actions = {16.7f, 1.4f, 0},
    .actionStep = {0, -2.2f, 0},
    .actionSize = {5.6f, 1.9f},
    .sortida = {0, -14, 0},
    .finish = {0, -4, 0},
};

const TableDesign& designFor(engine::Layout layout) {
    return layout == engine::Layout::Landscape ? kLandscape : kPortrait;
}

Node& pile(Node& parent, const std::string& kind, int number, const std::string& picture) {
    Node& n = made(parent, kind + two(number));
    n.addComponent<Image>(picture);
    return n;
}

// Places every node of the table for `d`, cards and drop zones included: the piles carry their
// cards along.
void layTable(Node& table, const TableDesign& d, const CanvasGameFreeCell& game, Vec2 world) {
    table.setSize(world);
    table.find("Background")->setSize(world);
    layHud(table, d.hudPanel, d.hudPanelSize, d.counters, d.counterWidth);
    put(table.find("ButtonSound"), d.sound, {2.2f, 2.2f});
    put(table.find("ButtonHint"), d.hint, d.hintSize);
    put(table.find("ButtonHint/Label"), {0, 0, 0}, {d.hintSize.x - 0.4f, d.hintSize.y - 0.5f});
    put(table.find("TextDeal"), d.deal, d.dealSize);
    layTableActions(table, d.actions, d.actionStep, d.actionSize);

    for (int j = 0; j < 4; ++j) put(game.pilonsFreecell[j], {d.column(j), d.topRowY, 0}, d.card);
    for (int k = 0; k < 4; ++k) put(game.pilonsFinal[k], {d.column(4 + k), d.topRowY, 0}, d.card);
    for (int i = 0; i < 8; ++i) put(game.pilonsTauler[i], {d.column(i), d.tableauY, 0}, d.card);
    // A point, not a place on the table: the cards leave it at once.
    put(game.piloSortida, d.sortida, {0, 0});
    put(game.textFinish, d.finish, {20, 4});

    // The zones of the deal in play lie over the free cells and foundations; those over the
    // cascades are placed on their tops whenever a drag begins.
    const Vec2 zone{d.pitch - 0.05f, d.card.y + 0.4f};
    game.plantillaDropZone->setSize(zone);
    for (Node* z : game.pilonsDropZone->children()) {
        z->setSize(zone);
        const auto* drop = z->getComponent<freecell::DropZoneFreeCell>();
        const int n = CanvasGameFreeCell::getNPilo(z);
        if (!drop || n < 0 || n > 3) continue;
        if (drop->tipus == freecell::DropZoneFreeCell::Tipus::Freecell)
            z->setPosition(game.pilonsFreecell[n]->position());
        else if (drop->tipus == freecell::DropZoneFreeCell::Tipus::Final)
            z->setPosition(game.pilonsFinal[n]->position());
    }

    // Every card, wherever it lies or travels, and the template of those to come.
    std::vector<Node*> stack{&table};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (CanvasGameFreeCell::isCarta(n) || n == game.plantillaCarta) n->setSize(d.card);
        for (Node* c : n->children()) stack.push_back(c);
    }
}
}  // namespace

void buildFreeCellScreen(engine::SceneTree& tree, Node& root) {
    Node& table = made(root, "CanvasGame");
    auto& game = table.addComponent<CanvasGameFreeCell>();
    table.addComponent<shell::BackButton>().scene =
        freecell::SceneManagerZarpoFreeCell::MainSceneFreeCell;
    game.audioSource = &table.addComponent<engine::AudioSource>();
    game.flipCard = art::makeCardSound();
    for (int pal = 1; pal <= 4; ++pal)
        for (int n = 1; n <= 13; ++n) game.spriteCartes.push_back(art::freeCellFaceName(n, pal));

    made(table, "Background").addComponent<Image>("table_felt").setRaycastTarget(false);

    const HudCounters hud = makeHud(table);
    game.textPunts = hud.punts;
    game.textMoviments = hud.moviments;
    game.textTemps = hud.temps;
    Node& sound = made(table, "ButtonSound");
    sound.addComponent<Image>("sound_off");
    sound.addComponent<engine::ui::Button>();
    auto& so = sound.addComponent<app::ComponentSo>();
    so.soOn = "sound_on";
    so.soOff = "sound_off";
    Node& hint = made(table, "ButtonHint");
    hint.addComponent<Image>("button_gold");
    hint.addComponent<engine::ui::Button>().addListener([&game] { game.showHint(); });
    Text& hintLabel = tableText(hint, "Label", "", 1.0f, Color::rgb(0x3b2a00));
    hintLabel.setBold(true);
    hintLabel.node().addComponent<i18n::TextScript>("hint");
    game.textDeal = &tableText(table, "TextDeal", "", 0.9f, Color::rgb(0xd6e6d6));
    game.textDeal->setWrap(false);
    makeTableActions(table);

    // The piles are siblings, so that raising one draws its cards above all the others.
    for (int j = 0; j < 4; ++j)
        game.pilonsFreecell.push_back(&pile(table, "PiloFreecell", j, art::freeCellSlotName()));
    for (int k = 0; k < 4; ++k)
        game.pilonsFinal.push_back(&pile(table, "PiloFinal", k, art::freeCellAceSlotName(k + 1)));
    for (int i = 0; i < 8; ++i)
        game.pilonsTauler.push_back(&pile(table, "PiloTauler", i, art::cascadeSlotName()));

    game.piloSortida = &made(table, "PiloSortida");

    Node& zones = made(table, "PilonsDropZone");
    zones.setActive(false);
    game.pilonsDropZone = &zones;
    Node& zone = made(table, "PlantillaDropZone");
    zone.addComponent<freecell::DropZoneFreeCell>();
    zone.setActive(false);
    game.plantillaDropZone = &zone;

    Node& finish = made(table, "TextFinish");
    // On a dark plate: the message shows over the cards, which are white.
    finish.addComponent<Image>("toast_panel").setRaycastTarget(false);
    finish.addComponent<Text>("", 2.6f, kInk).setBold(true);
    finish.addComponent<i18n::TextScript>("you_won");
    finish.setActive(false);
    game.textFinish = &finish;

    // The advertising, until the menus carry it: a banner below the cascades' reach, and the
    // interstitial the end of a game asks for.
    made(table, "AdmobSmall").addComponent<economy::AdmobSmall>();
    made(table, "FullBanner").addComponent<economy::FullBanner>();

    // Every card node is a copy of this template.
    Node& templ = made(table, "PlantillaCarta");
    templ.addComponent<Image>(art::backName());
    templ.addComponent<freecell::CardMonoFreeCell>();
    templ.setActive(false);
    game.plantillaCarta = &templ;

    const engine::Camera& camera = tree.camera();
    layTable(table, designFor(camera.layout()), game, camera.worldSize());
}

void relayFreeCellScreen(engine::SceneTree& tree, Node& root) {
    Node* table = root.find("CanvasGame");
    auto* game = table ? table->getComponent<CanvasGameFreeCell>() : nullptr;
    if (!game) return;
    const cards::PileShift shift(*table);
    const engine::Camera& camera = tree.camera();
    layTable(*table, designFor(camera.layout()), *game, camera.worldSize());
    shift.carry(*table);
    // Mid-drag the zones wait over the cascades' new tops.
    if (game->pilonsDropZone->activeSelf()) game->habilitarDropZonePilons();
}

}  // namespace design
