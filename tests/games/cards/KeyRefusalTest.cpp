// A key the table refuses says why in a few words and leaves the table as it was: keys that
// play while the cards are still dealt, a pick-up on a pile with nothing to move, the stock once
// it is empty.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/FocusMark.h"
#include "engine/SceneTree.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/speech/Speech.h"
#include "games/cards/KeyboardPlay.h"
#include "games/cards/TableState.h"
#include "games/cards/UndoHistory.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace cards::test {
namespace {

struct Refusal {
    const char* name;
    const char* screen;
    std::uint32_t seed;
    const char* before;  // lines that bring the table to the refusal, after the deal
    const char* key;
    const char* said;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

class KeyRefusal : public ::testing::TestWithParam<Refusal> {
  protected:
    void SetUp() override {
        app_ = tools::AppContext::headless(GetParam().seed);
        app_->tree().camera().setScreenSize(720, 1280);
        screen_ =
            std::make_unique<engine::HeadlessScreen>(720, 1280, app_->pictures(), app_->text());
    }
    void run(const std::string& lines) {
        std::istringstream in(lines);
        std::ostringstream out, err;
        ASSERT_EQ(tools::ScriptRunner(*app_, *screen_, out, err).run(in, "test"), 0) << err.str();
    }
    std::string lastSpoken() {
        const auto& said = app_->recordingSpeech()->spoken();
        return said.empty() ? "" : said.back().text;
    }

    std::unique_ptr<tools::AppContext> app_;
    std::unique_ptr<engine::HeadlessScreen> screen_;
};

TEST_P(KeyRefusal, SaysWhyAndChangesNothing) {
    const Refusal& r = GetParam();
    run(std::string("set-int sonido 1\nset-string IDIOMA en\nload ") + r.screen);
    if (*r.before) {
        run(std::string("wait 8\n") + r.before);
        const UndoHistory* history = UndoHistory::find(app_->tree());
        ASSERT_TRUE(history);
        const TableState before = history->capture();
        run(std::string("key ") + r.key);
        EXPECT_EQ(history->capture(), before);
    } else {
        // While the deal is laid.
        run("wait 0.2");
        run(std::string("key ") + r.key);
        EXPECT_TRUE(engine::FocusMark::marked(app_->tree()).empty());
    }
    EXPECT_EQ(lastSpoken(), r.said);
    EXPECT_FALSE(KeyboardPlay::find(app_->tree())->holding());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KeyRefusal,
    ::testing::Values(
        Refusal{"KlondikeDealing", "GameSceneZorarured", 61, "", "enter",
                "wait, the cards are moving"},
        Refusal{"SpiderDealing", "GameSceneSpider", 1, "", "s", "wait, the cards are moving"},
        Refusal{"FreeCellDealing", "GameSceneFreeCell", 5, "", "m", "wait, the cards are moving"},
        // The first free cell, empty.
        Refusal{"FreeCellEmptyCell", "GameSceneFreeCell", 5, "key tab", "m", "no card to move"},
        Refusal{"FreeCellEmptyCellEnter", "GameSceneFreeCell", 5, "key tab", "enter",
                "no card to move"},
        // The five stacks dealt, a few seconds apart.
        Refusal{"SpiderStockEmpty", "GameSceneSpider", 1,
                "key s\nwait 3\nkey s\nwait 3\nkey s\nwait 3\nkey s\nwait 3\nkey s\nwait 3", "s",
                "the stock is empty"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cards::test
