// One whole frame of a busy table: input, fixed steps, per-frame steps, tasks, and software
// drawing of 200 picture nodes, 100 of them gliding, at 1080x1920; and the Klondike table's felt
// under two decks' worth of cards all gliding, at the phone's size and at the window's.
#include <benchmark/benchmark.h>

#include <cmath>

#include "art/CardArt.h"
#include "art/DemoArt.h"
#include "art/TableArt.h"
#include "engine/SceneTree.h"
#include "engine/audio/Audio.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/clock/WallClock.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/PictureBank.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Image.h"

namespace {

using namespace engine;
using engine::ui::Image;

// Glides its node back and forth across the table at the fixed rate.
class Glide : public ComponentOf<Glide> {
  public:
    float phase = 0;

  protected:
    void fixedStep() override {
        phase += static_cast<float>(tree()->deltaTime());
        const Vec3 p = node().localPosition();
        node().setLocalPosition({8.0f * std::sin(phase * 2.0f), p.y, p.z});
    }
};

struct Table : HeadlessPlatform {
    TextRasterizer text;
    std::unique_ptr<SceneTree> tree;
    std::unique_ptr<HeadlessScreen> screen;

    // `cards` nodes over `felt`, the first `gliding` of them moving; `face(i)` names a card's
    // picture.
    template <typename Face>
    Table(int cards, int gliding, int w, int h, const std::string& felt, Face face) {
        art::addDemoPictures(pictures);
        art::addCardPictures(pictures);
        art::addTablePictures(pictures);
        tree = std::make_unique<SceneTree>(services());
        tree->camera().setScreenSize(w, h);
        tree->registerScreen("Bench", [=](SceneTree&, Node& root) {
            Node& bg = root.createChild("Background");
            bg.setSize(Camera::kWorldSize);
            bg.addComponent<Image>(felt);
            for (int i = 0; i < cards; ++i) {
                Node& n = root.createChild("Card");
                // Cards of a phone table: about 2.9 by 4.1 units.
                n.setSize({2.9f, 4.1f});
                n.setLocalPosition({-9.0f + (i % 7) * 3.0f, 17.0f - (i / 7) * 1.2f, 0});
                n.addComponent<Image>(face(i));
                if (i < gliding) n.addComponent<Glide>().phase = i * 0.1f;
            }
        });
        tree->loadScreenNow("Bench");
        screen = std::make_unique<HeadlessScreen>(w, h, pictures, text);
        tree->runFrame(1.0 / 60);
        screen->draw(*tree, true);
    }
    explicit Table(int gliding)
        : Table(200, gliding, 1080, 1920, "demo_felt", [](int) { return "demo_tile"; }) {}
};

// Two decks' faces and backs over the table's felt, every card gliding.
void BM_Frame104CardsGliding(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Table t(104, 104, w, h, "table_felt", [](int i) {
        return i % 2 ? art::backName() : art::pokerFaceName(i / 2 % 13 + 1, i / 26 % 4 + 1);
    });
    for (auto _ : state) {
        t.tree->runFrame(1.0 / 60);
        benchmark::DoNotOptimize(t.screen->draw(*t.tree));
    }
}
BENCHMARK(BM_Frame104CardsGliding)
    ->ArgNames({"w", "h"})
    ->Args({1080, 1920})
    ->Args({506, 900})
    ->Unit(benchmark::kMillisecond);

void BM_FrameWith100Gliding(benchmark::State& state) {
    Table t(100);
    for (auto _ : state) {
        t.tree->runFrame(1.0 / 60);
        benchmark::DoNotOptimize(t.screen->draw(*t.tree));
    }
}
BENCHMARK(BM_FrameWith100Gliding)->Unit(benchmark::kMillisecond);

void BM_FrameLogicOnly(benchmark::State& state) {
    Table t(100);
    for (auto _ : state) t.tree->runFrame(1.0 / 60);
}
BENCHMARK(BM_FrameLogicOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
