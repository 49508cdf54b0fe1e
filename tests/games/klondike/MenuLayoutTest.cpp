// The main menu in a tall and in a wide window: every part inside the world, the buttons apart,
// and a turn of the window placing it again without a rebuild.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "tools/AppContext.h"

namespace klondike {
namespace {

using engine::Node;
using engine::Rect;

struct WindowCase {
    const char* name;
    int width, height;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

bool inside(Rect r, engine::Vec2 world) {
    const float eps = 0.01f;
    return r.x >= -world.x / 2 - eps && r.y >= -world.y / 2 - eps &&
           r.x + r.w <= world.x / 2 + eps && r.y + r.h <= world.y / 2 + eps;
}

bool overlap(Rect a, Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class MenuWindow : public testing::TestWithParam<WindowCase> {
  protected:
    void open(int w, int h) {
        app_->tree().setScreenSize(w, h);
        app_->tree().loadScreenNow("MainSceneZorarured");
        for (int i = 0; i < 240; ++i) app_->tree().runFrame(1.0 / 60);  // slid into place
    }
    Node& part(const std::string& name) { return *app_->tree().findPath("CanvasMenu/" + name); }
    std::vector<Node*> buttons() {
        std::vector<Node*> out;
        for (const char* n : {"ButtonMode0", "ButtonMode1", "ButtonMode2", "ButtonMode3",
                              "ButtonGame1", "ButtonGame2", "ButtonSettings", "ButtonAbout",
                              "PlaceGameService", "TextTitle", "CoinsCounter", "ButtonShop"})
            if (Node* b = app_->tree().findPath(std::string("CanvasMenu/") + n)) out.push_back(b);
        return out;
    }
    std::unique_ptr<tools::AppContext> app_ = tools::AppContext::headless(4);
};

TEST_P(MenuWindow, EveryPartFitsTheWorldAndNoButtonCoversAnother) {
    open(GetParam().width, GetParam().height);
    const engine::Vec2 world = app_->tree().camera().worldSize();
    const auto parts = buttons();
    ASSERT_GE(parts.size(), 10u);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(inside(parts[i]->worldRect(), world)) << parts[i]->name();
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(overlap(parts[i]->worldRect(), parts[j]->worldRect()))
                << parts[i]->name() << " and " << parts[j]->name();
    }
}

// The drop-down's close area covers the world exactly: pictures are painted at the size they
// show, so a larger cover costs memory for pixels nobody sees.
TEST_P(MenuWindow, TheDropDownsCloseAreaCoversTheWorldExactly) {
    open(GetParam().width, GetParam().height);
    Node* close = app_->tree().findPath("CanvasMenu/Dropdown/CloseArea");
    ASSERT_NE(close, nullptr);
    const engine::Vec2 world = app_->tree().camera().worldSize();
    const Rect r = close->worldRect();
    EXPECT_NEAR(r.w, world.x, 0.01f);
    EXPECT_NEAR(r.h, world.y, 0.01f);
    EXPECT_TRUE(inside(r, world));
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuWindow,
                         testing::Values(WindowCase{"Tall", 1080, 1920},
                                         WindowCase{"Wide", 1920, 1080},
                                         WindowCase{"DesktopDefault", 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

// Turning the window re-lays the menu in place: the same nodes, now where the wide design puts
// them, and the daily gift still flying.
TEST_F(MenuWindow, TurningTheWindowPlacesTheSameMenuAgain) {
    app_->tree().setScreenSize(1080, 1920);
    app_->tree().loadScreenNow("MainSceneZorarured");
    app_->tree().runFrame(1.0 / 60);
    Node* mode = &part("ButtonMode1");
    app_->tree().setScreenSize(1920, 1080);
    EXPECT_EQ(&part("ButtonMode1"), mode);
    for (int i = 0; i < 240; ++i) app_->tree().runFrame(1.0 / 60);
    EXPECT_GT(mode->position().x, 0) << "the wide design puts the second mode on the right";
    EXPECT_LT(part("ButtonMode0").position().x, 0);
    const engine::Vec2 world = app_->tree().camera().worldSize();
    for (Node* b : buttons()) EXPECT_TRUE(inside(b->worldRect(), world)) << b->name();
}

}  // namespace
}  // namespace klondike
