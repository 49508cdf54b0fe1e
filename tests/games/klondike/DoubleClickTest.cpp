#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "games/klondike/DoubleClick.h"
#include "tests/engine/TreeFixture.h"

namespace {

using engine::test::TreeFixture;

class KlondikeDoubleClick : public TreeFixture {
  protected:
    int fired = 0;
    engine::Node* target = nullptr;

    void SetUp() override {
        loadNow("S", [this](engine::SceneTree&, engine::Node& root) {
            target = &box("Target", {0, 0}, {4, 4}, &root);
            target->addComponent<engine::ui::Image>("x");
            target->addComponent<klondike::DoubleClick>().onDoubleClick.add([this] { ++fired; });
        });
        step();
    }
    // Taps at the given moments (seconds after the first), stepping frames of 1/60 s between.
    void tapsAt(const std::vector<double>& moments) {
        double now = 0;
        for (double t : moments) {
            while (now + 1e-9 < t) {
                step();
                now += 1.0 / 60;
            }
            tap({0, 0});  // a frame passes with it
            now += 1.0 / 60;
        }
    }
};

TEST_F(KlondikeDoubleClick, FiresForTwoPressesWithinHalfASecondOnly) {
    struct Case {
        std::vector<double> taps;
        int fired;
    } cases[] = {
        {{0, 0.2}, 1},
        {{0, 0.6}, 0},            // too slow
        {{0, 0.2, 0.4, 0.6}, 2},  // two doubles in a row
        {{0, 1.3, 1.5}, 1},       // the lapsed first press does not count
        {{0}, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        fired = 0;
        tapsAt(c.taps);
        EXPECT_EQ(fired, c.fired) << "taps: " << c.taps.size();
    }
}

}  // namespace
