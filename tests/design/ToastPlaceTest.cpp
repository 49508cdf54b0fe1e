/*
 * Checks where a toast settles among the buttons and texts of a screen made for the purpose. Each
 * test lays out rows with open, raises a toast through app::Util, then compares the toast's plate
 * with the buttons and looks at whether the title is still enabled. The screen must be open before
 * toast, which needs its Owner node.
 */
#include "design/ToastPlace.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/Util.h"
#include "engine/Camera.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tools/AppContext.h"

namespace design {
namespace {

// Has no behaviour; showToast takes a component, and this is the one it gets.
class Owner : public engine::ComponentOf<Owner> {};

// A screen with a title at its top and `buttons` rows of buttons downwards from `firstY` below
// the top.
class ToastPlaceTest : public testing::Test {
  protected:
    void open(int buttons, float firstY) {
        // The numbers are captured by value because the screen is built later, when it loads.
        app_->tree().registerScreen(
            "Rows", [buttons, firstY](engine::SceneTree& tree, engine::Node& root) {
                const engine::Vec2 world = tree.camera().worldSize();
                root.createChild("Owner").addComponent<Owner>();
                engine::Node& title = root.createChild("Title");
                title.setLocalPosition({0, world.y / 2 - 2, 0});
                title.setSize({16, 3});
                title.addComponent<engine::ui::Text>("A title", 1.5f, engine::Color::rgb(0xffffff));
                for (int i = 0; i < buttons; ++i) {
                    engine::Node& b = root.createChild("Button" + std::to_string(i));
                    // Rows are 4 apart and 3.5 high, so only 0.5 stays free between them.
                    b.setLocalPosition({0, world.y / 2 - firstY - 4.0f * static_cast<float>(i), 0});
                    b.setSize({18, 3.5f});
                    b.addComponent<engine::ui::Button>();
                }
            });
        app_->tree().loadScreenNow("Rows");
        app_->tree().runFrame(0);
    }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.1 s gives 6 and 1.2 s gives 72.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            app_->tree().runFrame(1.0 / 60);
    }
    void toast() {
        app::Util::showToast(*app_->tree().findByName("Owner")->getComponent<Owner>(), "hello", 1);
        run(0.1);
    }
    engine::Rect plate() { return app_->tree().findByTag("Toast")->find("Toast")->worldRect(); }
    bool titleShown() {
        return app_->tree().findByName("Title")->getComponent<engine::ui::Text>()->enabled();
    }
    bool meetsAButton() {
        const engine::Rect p = plate();
        // Stops at the first missing number, so buttons must be numbered without gaps.
        for (int i = 0; engine::Node* b = app_->tree().findByName("Button" + std::to_string(i));
             ++i) {
            const engine::Rect r = b->worldRect();
            if (r.x < p.x + p.w && p.x < r.x + r.w && r.y < p.y + p.h && p.y < r.y + r.h)
                return true;
        }
        return false;
    }

    std::unique_ptr<tools::AppContext> app_ = tools::AppContext::headless(1);
};

TEST_F(ToastPlaceTest, AToastTakesTheFreeRoomNearestItsPlaceAndHidesNothing) {
    // The rows stand where toasts lie at first, round the lower third.
    open(3, app_->tree().camera().worldSize().y / 2 + 6);
    toast();
    EXPECT_FALSE(meetsAButton());
    EXPECT_TRUE(titleShown());
}

TEST_F(ToastPlaceTest, WhereOnlyTextsLeaveRoomTheyStepAsideUntilTheToastGoes) {
    // Buttons down to the foot: the only room clear of them is the title's.
    const float world = app_->tree().camera().worldSize().y;
    // A world 40 high gives 8 rows, from 6.5 to 34.5 below the top.
    open(static_cast<int>((world - 6) / 4), 6.5f);
    toast();
    EXPECT_FALSE(meetsAButton());
    EXPECT_FALSE(titleShown());
    // Outlasts the toast's length of 1, after which the title must return.
    run(1.2);
    EXPECT_EQ(app_->tree().findByTag("Toast"), nullptr);
    EXPECT_TRUE(titleShown());
}

}  // namespace
}  // namespace design
