#include "design/SpiderScreen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/ComponentSo.h"
#include "art/CardArt.h"
#include "design/Placement.h"
#include "design/TableParts.h"
#include "economy/AdmobSmall.h"
#include "economy/FullBanner.h"
#include "engine/SceneTree.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/cards/PileShift.h"
#include "games/spider/CanvasGameSpider.h"
#include "games/spider/CardMonoSpider.h"
#include "games/spider/DropZoneCartaPiloSpider.h"
#include "games/spider/MoveEffectTirarSpider.h"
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
constexpr float kLeaveSeconds = 0.6f;  // a completed suit's cards fade out
constexpr float kStackStep = 0.32f;    // between the stock's stacks, leftward
constexpr Color kInk = kTableInk;
constexpr Color kSoftInk = kTableSoftInk;

// Where the table's things lie in one layout. Ten tableau piles stand `pitch` apart.
struct TableDesign {
    Vec2 card;
    float pitch;
    float tableauY;
    Vec3 stock;      // the last of its stacks; the others fan out leftward
    Vec3 suits;      // the first completed suit; the others follow rightward
    float suitStep;  // between the completed-suit pictures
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
    Vec3 finish;

    float column(int i) const { return (i - 4.5f) * pitch; }
};

// Upright: ten columns fill the 22.5-unit width under a top row of the completed suits (left)
// and the stock (right). A column of 25 cards at 0.6 reaches down to about -7, and even one past
// the limit, which leaves the table at once, stays above the bottom edge.
constexpr Vec2 kPortraitCard{2.05f, 2.9f};
constexpr float kPortraitPitch = 2.22f;
constexpr TableDesign kPortrait{
    .card = kPortraitCard,
    .pitch = kPortraitPitch,
    .tableauY = 8.8f,
    .stock = {4.5f * kPortraitPitch, 13.4f, 0},
    .suits = {-4.5f * kPortraitPitch, 13.4f, 0},
    .suitStep = 0.75f,
    .hudPanel = {0, 18.4f, 0},
    .hudPanelSize = {15.6f, 2.6f},
    .counters = {{-5, 17.9f, 0}, {0, 17.9f, 0}, {5, 17.9f, 0}},
    .counterWidth = 4.9f,
    .sound = {9.9f, 18.4f, 0},
    .hint = {-8.9f, -14.4f, 0},
    .hintSize = {4.2f, 2.2f},
    .deal = {7.2f, -12.0f, 0},
    .dealSize = {5.6f, 1.2f},
    .actions = {-4.45f, -14.4f, 0},
    .actionStep = {4.45f, 0, 0},
    .actionSize = {4.2f, 2.2f},
    .finish = {0, -12, 0},
};

// Wide: the tableau takes the whole height, so the cards are as large as the width left by the
// two side strips allows (larger ones would hide the rank a covered card shows in its 0.6-unit
// strip anyway); a column of 25 and one more still end above the bottom edge. The counters and
// the completed suits lie in the left strip, the sound switch and the stock in the right one.
constexpr float kLandscapeCardH = 3.7f;
constexpr Vec2 kLandscapeCard{kLandscapeCardH * 2.05f / 2.9f, kLandscapeCardH};
constexpr TableDesign kLandscape{
    .card = kLandscapeCard,
    .pitch = 2.8f,
    .tableauY = 9.05f,
    .stock = {18.0f, -8.6f, 0},
    .suits = {-19.4f + kLandscapeCard.x / 2, -8.6f, 0},
    .suitStep = 0.38f,
    .hudPanel = {-16.95f, 5.5f, 0},
    .hudPanelSize = {5.6f, 10.2f},
    .counters = {{-16.95f, 7.9f, 0}, {-16.95f, 4.6f, 0}, {-16.95f, 1.3f, 0}},
    .counterWidth = 5.4f,
    .sound = {17.5f, 9.4f, 0},
    .hint = {17.3f, 5.6f, 0},
    .hintSize = {4.6f, 2.0f},
    .deal = {17.3f, 3.8f, 0},
    .dealSize = {4.6f, 1.2f},
    .actions = {17.3f, 1.6f, 0},
    .actionStep = {0, -2.1f, 0},
    .actionSize = {4.8f, 1.8f},
    .finish = {0, 0, 0},
};

const TableDesign& designFor(engine::Layout layout) {
    return layout == engine::Layout::Landscape ? kLandscape : kPortrait;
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

// The stack's number in the stock, from its name "Stack" + two digits; -1 for any other node.
int stackNumber(const Node& n) {
    const std::string& name = n.name();
    if (name.size() != 7 || name.compare(0, 5, "Stack") != 0) return -1;
    return std::stoi(name.substr(5));
}

bool near(Vec3 a, Vec3 b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f;
}

// Places every node of the table for `d`, cards included: the piles carry their cards along.
void layTable(Node& table, const TableDesign& d, const CanvasGameSpider& game, Vec2 world) {
    table.setSize(world);
    table.find("Background")->setSize(world);
    layHud(table, d.hudPanel, d.hudPanelSize, d.counters, d.counterWidth);
    put(table.find("ButtonSound"), d.sound, {2.2f, 2.2f});
    put(table.find("ButtonHint"), d.hint, d.hintSize);
    put(table.find("ButtonHint/Label"), {0, 0, 0}, {d.hintSize.x - 0.4f, d.hintSize.y - 0.5f});
    put(table.find("TextDeal"), d.deal, d.dealSize);
    layTableActions(table, d.actions, d.actionStep, d.actionSize);

    put(table.find("SlotPalsComplets"), d.suits, d.card);
    for (std::size_t k = 0; k < game.imagesPiloFinal.size(); ++k)
        put(&game.imagesPiloFinal[k]->node(),
            d.suits + Vec3{static_cast<float>(k) * d.suitStep, 0, 0}, d.card);

    // The stacks still in the stock: 0 to 4 fan out leftward, 5 to 10 lie on the last of them.
    put(game.piloTapat, d.stock, d.card);
    for (Node* stack : game.piloTapat->children())
        if (const int i = stackNumber(*stack); i >= 0)
            put(stack, {-kStackStep * static_cast<float>(4 - std::min(i, 4)), 0, 0}, d.card);

    for (std::size_t i = 0; i < game.pilonsTauler.size(); ++i) {
        const Vec3 at{d.column(static_cast<int>(i)), d.tableauY, 0};
        put(game.pilonsTauler[i], at, d.card);
        put(game.pilonsDropZone[i], at, {d.pitch - 0.05f, d.card.y + 0.4f});
    }
    put(game.textFinish, d.finish, {20, 4});

    // Every card, wherever it lies or travels, and the template of those to come.
    std::vector<Node*> stack{&table};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (CanvasGameSpider::isCarta(n) || n == game.plantillaCarta) n->setSize(d.card);
        for (Node* c : n->children()) stack.push_back(c);
    }
}
}  // namespace

void buildSpiderScreen(engine::SceneTree& tree, Node& root) {
    Node& table = made(root, "CanvasGame");
    table.addComponent<shell::BackButton>().scene = spider::SceneManagerZarpoSpider::MainScene;
    auto& game = table.addComponent<CanvasGameSpider>();
    game.audioSource = &table.addComponent<engine::AudioSource>();
    game.flipCard = art::makeCardSound();
    for (int pal = 1; pal <= 4; ++pal)
        for (int n = 1; n <= 13; ++n) game.spriteCartes.push_back(art::pokerFaceName(n, pal));
    game.spriteBack = art::backName();

    made(table, "Background").addComponent<Image>("table_felt").setRaycastTarget(false);

    const HudCounters hud = makeHud(table);
    game.textPunts = hud.punts;
    game.textMoviments = hud.moviments;
    game.textTemps = hud.temps;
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

    // Where the completed suits show, each an ace that grows in.
    made(table, "SlotPalsComplets").addComponent<Image>("slot_spider_suit").setRaycastTarget(false);
    for (int k = 0; k < 8; ++k) {
        Node& n = made(table, "PalComplet" + two(k));
        auto& image = n.addComponent<Image>(art::pokerFaceName(1, 4));
        image.setRaycastTarget(false);
        image.setEnabled(false);
        n.addComponent<Animator>(growIn, 0.25f);
        game.imagesPiloFinal.push_back(&image);
    }

    // The stock. Stacks 0 to 4 are its five deals; 5 to 10 give the opening rows.
    game.piloTapat = &made(table, "PiloTapat");
    for (int i = 0; i <= 10; ++i) {
        Node& stack = made(*game.piloTapat, "Stack" + two(i));
        stack.addComponent<Image>(art::backName());
        game.pilonsTapat.push_back(&stack);
    }

    // The tableau. The piles share one parent, so a pile brought to the front of the others
    // is still drawn under the layers that follow.
    Node& piles = made(table, "Pilons");
    for (int i = 0; i < 10; ++i) {
        Node& pile = made(piles, "Pilo" + two(i));
        pile.addComponent<Image>("slot_spider");
        game.pilonsTauler.push_back(&pile);
    }
    for (int i = 0; i < 10; ++i) {
        Node& z = made(table, "DropZone" + two(i));
        z.setActive(false);
        z.addComponent<spider::DropZoneCartaPiloSpider>().canvasGame = &game;
        game.pilonsDropZone.push_back(&z);
    }

    game.capaSortida = &made(table, "CapaSortida");
    game.capaSuperior = &made(table, "CapaSuperior");

    Node& finish = made(table, "TextFinish");
    // On a dark plate: the message shows over the cards, which are white.
    finish.addComponent<Image>("toast_panel").setRaycastTarget(false);
    finish.addComponent<Text>("", 2.6f, kInk).setBold(true);
    finish.addComponent<i18n::TextScript>("you_won");
    finish.setActive(false);
    game.textFinish = &finish;

    // Every card node is a copy of this template; its animator fades a completed suit out.
    Node& templ = made(table, "PlantillaCarta");
    templ.addComponent<Image>(art::backName());
    templ.addComponent<spider::CardMonoSpider>();
    templ.addComponent<Animator>(fade, kLeaveSeconds);
    templ.setActive(false);
    game.plantillaCarta = &templ;

    made(table, "AdmobSmall").addComponent<economy::AdmobSmall>();
    made(table, "FullBanner").addComponent<economy::FullBanner>();

    const engine::Camera& camera = tree.camera();
    layTable(table, designFor(camera.layout()), game, camera.worldSize());
}

void relaySpiderScreen(engine::SceneTree& tree, Node& root) {
    Node* table = root.find("CanvasGame");
    auto* game = table ? table->getComponent<CanvasGameSpider>() : nullptr;
    if (!game) return;
    std::vector<Vec3> pictures;
    for (const Image* picture : game->imagesPiloFinal)
        pictures.push_back(picture->node().position());
    const cards::PileShift shift(*table);
    const engine::Camera& camera = tree.camera();
    layTable(*table, designFor(camera.layout()), *game, camera.worldSize());
    shift.carry(*table);
    // A completed suit on its way to its picture goes on to where the picture lies now.
    for (Node* king : game->capaSortida->children())
        if (auto* glide = king->getComponent<spider::MoveEffectTirarSpider>())
            for (std::size_t k = 0; k < pictures.size(); ++k)
                if (near(glide->endPosition, pictures[k]))
                    glide->aimAt(game->imagesPiloFinal[k]->node().position());
    // Mid-drag the zones wait over the piles' new tops.
    if (game->pilonsDropZone.front()->activeSelf()) game->habilitarDropZonePilons();
}

}  // namespace design
