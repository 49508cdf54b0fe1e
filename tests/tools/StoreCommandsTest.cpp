// The store's script commands: a scripted visit from the main menu, and the printed ledger.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>

#include "engine/backend/headless/HeadlessScreen.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace tools {
namespace {

using Json = nlohmann::json;

// Plays a whole shop visit as one script on a headless app, checking the coin counter on screen
// after each step and then the JSON printed by `store`. The app keeps its state between run()
// calls, while both output streams are emptied, so the balance read after the first script serves
// as the baseline for the second.
class StoreCommands : public ::testing::Test {
  protected:
    // Members are already built when this body runs, so app is valid here; the size matches the
    // screen below.
    StoreCommands() { app->tree().setScreenSize(540, 960); }
    int run(const std::string& script) {
        out.str("");
        err.str("");
        std::istringstream in(script);
        return ScriptRunner(*app, screen, out, err).run(in, "s");
    }

    std::unique_ptr<AppContext> app = AppContext::headless(1);
    engine::HeadlessScreen screen{540, 960, app->pictures(), app->text()};
    std::ostringstream out, err;
};

TEST_F(StoreCommands, AVisitFromTheMenuBuysCancelsAndWatches) {
    // The first-run and daily coins have landed once the store is open.
    ASSERT_EQ(run("load MainSceneZorarured\nwait 1\ntap ButtonShop\nwait 0.5\n"), 0) << err.str();
    const int start = app->prefs().getInt("game_coins");
    const std::string coins = "expect CanvasShop/CoinsCounter/TextCoins text ";
    // Amounts are relative to the starting balance. From 100 coins, the counter would read 850
    // after the purchase, 850 after the cancelled one, 860 after the watched video and still 860
    // after the skipped one. `store` comes last and must be the only command that prints, because
    // the output is parsed as a single JSON document.
    ASSERT_EQ(run("tap Button750\nwait 0.2\n" + coins + std::to_string(start + 750) +
                  "\nexpect TextToast text + 750\nwait 2\n"
                  "store-set compra_coins_3 cancel\ntap Button2000\nwait 0.5\n" +
                  coins + std::to_string(start + 750) +
                  "\nads-set rewardedVideo ready\nwait 0.2\ntap Buttonreward_video\nwait 20\n" +
                  coins + std::to_string(start + 760) +
                  "\nads-set rewardedVideo skip\nwait 0.2\ntap Buttonreward_video\nwait 20\n" +
                  coins + std::to_string(start + 760) + "\nstore\n"),
              0)
        << err.str();
    const Json state = Json::parse(out.str());
    EXPECT_EQ(state.at("coins"), start + 760);
    const Json& ledger = state.at("store").at("ledger");
    // A cancelled purchase still gets an entry, whereas the videos add none although one of them
    // paid coins. The credited id is that of the consumed purchase.
    ASSERT_EQ(ledger.size(), 2u);
    EXPECT_EQ(ledger[0].at("product"), "compra_coins_2");
    EXPECT_EQ(ledger[0].at("state"), "consumed");
    EXPECT_EQ(ledger[1].at("product"), "compra_coins_3");
    EXPECT_EQ(ledger[1].at("state"), "cancelled");
    EXPECT_EQ(state.at("credited"), ledger[0].at("id"));
}

TEST_F(StoreCommands, BadLinesSayWhatIsExpected) {
    EXPECT_EQ(run("store-set compra_coins_1 maybe\n"), 2);
    // Searches for the usage text only, so the wording around it may change freely.
    EXPECT_NE(err.str().find("store-set PRODUCT succeed|cancel|fail|pending"), std::string::npos)
        << err.str();
    EXPECT_EQ(run("store now\n"), 2);
}

}  // namespace
}  // namespace tools
