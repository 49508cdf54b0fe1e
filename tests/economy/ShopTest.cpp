// The coin store: its entries, prices, purchases through the scripted sandbox, credits that
// survive a run killed at any moment, and the free video offer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <thread>

#include "app/Logs.h"
#include "design/ShopScreen.h"
#include "economy/CoinsHelper.h"
#include "economy/Shop.h"
#include "economy/buttonShop.h"
#include "engine/Diagnostics.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ads/ScriptedVideoNetwork.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/purchases/LocalPurchaseService.h"
#include "engine/purchases/PurchaseCallbacks.h"
#include "engine/purchases/PurchaseLedger.h"
#include "engine/purchases/ScriptedPurchaseService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/SmallDisk.h"
#include "tools/AppContext.h"

namespace {

namespace fs = std::filesystem;
using Outcome = engine::SandboxPurchaseService::Outcome;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A headless run of the program on files in a folder of its own, so a later run finds what an
// earlier one left.
class StoreRun {
  public:
    // Both files sit in the one folder, the ledger's path being derived from that of the
    // preferences. Two runs on the same folder therefore share balance and purchases, which the
    // tests of restarts rely on.
    explicit StoreRun(const fs::path& dir)
        : app_(tools::AppContext::headless(
              3, engine::Prefs::openFile(dir / "prefs.sqlite"), {}, nullptr,
              tools::AppContext::purchaseLedgerFile(dir / "prefs.sqlite"))) {}
    // The preferences and the ledger where the test wants them.
    StoreRun(const fs::path& prefs, const fs::path& ledger)
        : app_(tools::AppContext::headless(3, engine::Prefs::openFile(prefs), {}, nullptr,
                                           ledger.string())) {}
    StoreRun() : app_(tools::AppContext::headless(3)) {}

    tools::AppContext& app() { return *app_; }
    engine::ScriptedPurchaseService& store() {
        // A cast to a reference throws std::bad_cast if the application was built with another
        // kind of store, so a wrong set-up fails here and not later.
        return dynamic_cast<engine::ScriptedPurchaseService&>(app_->purchases());
    }
    engine::ScriptedVideoNetwork& video() {
        return dynamic_cast<engine::ScriptedVideoNetwork&>(app_->videoAds());
    }
    // The six frames after loading give the store time to answer, so prices are in and purchases
    // left pending have been delivered when this returns. A test that must see the state before
    // the answer loads the screen itself.
    void open(const std::string& screen = "Shop") {
        app_->tree().loadScreenNow(screen);
        run(0.1);
    }
    void run(double seconds) {
        for (long i = 0; i < std::lround(seconds * 60); ++i) app_->tree().runFrame(1.0 / 60);
    }
    economy::Shop& shop() { return *app_->tree().root().getComponentInChildren<economy::Shop>(); }
    // The action is the end of the node's name: "750" finds Button750. The shop screen must be
    // open, since the result of the search is used unchecked.
    economy::buttonShop& button(const std::string& action) {
        return *app_->tree()
                    .root()
                    .find("CanvasShop/Grid/Button" + action)
                    ->getComponent<economy::buttonShop>();
    }
    // Clicks and then runs six frames, enough for the scripted store to answer and the coins to be
    // credited. To act between click and answer, click the button's b directly.
    void press(const std::string& action) {
        button(action).b->click();
        run(0.1);
    }
    int coins() { return economy::CoinsHelper::getCoins(app_->prefs()); }
    std::string shownCoins() {
        return app_->tree()
            .root()
            .find("CanvasShop/CoinsCounter/TextCoins")
            ->getComponent<engine::ui::Text>()
            ->text();
    }
    // Empty when no toast is up, so a test can compare with "" to say that none was shown.
    std::string toast() {
        engine::Node* t = app_->tree().findByTag("Toast");
        if (!t) return "";
        return t->find("Toast/TextToast")->getComponent<engine::ui::Text>()->text();
    }

  private:
    std::unique_ptr<tools::AppContext> app_;
};

// The log is declared before the run and so is constructed first, which lets it catch lines
// written while the application starts.
class ShopTest : public ::testing::Test {
  protected:
    ShopTest() {
        app::Logs::isDebug = true;
        // A screen without a shop on it, for tests that leave the store while a purchase is still
        // on its way.
        run.app().tree().registerScreen(
            "Plain", [](engine::SceneTree&, engine::Node& root) { root.createChild("Plain"); });
    }
    engine::DiagnosticsCapture log;
    StoreRun run;
};

TEST_F(ShopTest, SixEntriesInTableOrderWithTheStoresPrices) {
    run.open();
    std::vector<std::string> names;
    for (engine::Node* child : run.app().tree().root().find("CanvasShop/Grid")->children())
        names.push_back(child->name());
    // ElementsAre checks the order and the number of children, so an added, missing or moved entry
    // fails.
    EXPECT_THAT(names, ElementsAre("Button350", "Button750", "Button2000", "Button4500",
                                   "Button10000", "Buttonreward_video"));
    EXPECT_EQ(run.button("750").textCoins->text(), "750");
    EXPECT_EQ(run.button("750").textPrice->text(), "1,99 € (test)");
    EXPECT_EQ(run.button("10000").textPrice->text(), "19,99 € (test)");
    EXPECT_FALSE(run.button("750").image->node().activeSelf());
    // The video offer keeps its own price after the store's have loaded.
    economy::buttonShop& video = run.button("reward_video");
    EXPECT_EQ(video.textPrice->text(), "0€");
    EXPECT_EQ(video.textCoins->text(), "");
    EXPECT_FALSE(video.imageCoin->activeSelf());
    EXPECT_EQ(video.image->picture(), "shop_video");
    EXPECT_THAT(log.lines(), Contains("OnInitialized: PASS"));
}

// One coin pack: the end of its button's name, the product the ledger must record, and the coins
// it must add.
struct Pack {
    const char* action;
    const char* sku;
    int coins;
};
// GoogleTest finds this by its name and prints the action where it would otherwise dump the bytes
// of the struct.
void PrintTo(const Pack& p, std::ostream* os) {
    *os << p.action;
}

class ShopPackTest : public ShopTest, public ::testing::WithParamInterface<Pack> {};

// Follows one purchase through everything it touches: the stored balance, the counter on the
// screen, the toast, the ledger and the log.
TEST_P(ShopPackTest, BuyingAPackAddsItsCoinsOnceWithAToast) {
    run.open();
    const int before = run.coins();
    run.press(GetParam().action);
    EXPECT_EQ(run.coins(), before + GetParam().coins);
    EXPECT_EQ(run.shownCoins(), std::to_string(before + GetParam().coins));
    EXPECT_EQ(run.toast(), "+ " + std::to_string(GetParam().coins));
    const auto ledger = run.store().ledger().entries();
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_EQ(ledger[0].product, GetParam().sku);
    EXPECT_EQ(ledger[0].state, "consumed");
    EXPECT_THAT(log.lines(),
                Contains("buy _: " + std::string(GetParam().action) + " " + GetParam().sku));
    // Two seconds later the toast has gone, and the balance shows that nothing was credited a
    // second time.
    run.run(2);
    EXPECT_EQ(run.toast(), "");
    EXPECT_EQ(run.coins(), before + GetParam().coins);
}

INSTANTIATE_TEST_SUITE_P(Packs, ShopPackTest,
                         ::testing::Values(Pack{"350", "compra_coins_1", 350},
                                           Pack{"750", "compra_coins_2", 750},
                                           Pack{"2000", "compra_coins_3", 2000},
                                           Pack{"4500", "compra_coins_4", 4500},
                                           Pack{"10000", "compra_coins_5", 10000}),
                         [](const auto& info) { return std::string("Pack") + info.param.action; });

// One way a purchase can stop short: the word that parseOutcome understands, the state the ledger
// must then hold, and the reason the log must name. An empty reason means that no failure is
// reported.
struct Failure {
    const char* word;
    const char* state;
    const char* reason;
};
void PrintTo(const Failure& f, std::ostream* os) {
    *os << f.word;
}

class ShopFailureTest : public ShopTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(ShopFailureTest, AnUnfinishedPurchaseChangesNothing) {
    run.open();
    const int before = run.coins();
    // The word is turned into an outcome by the service's own parser, so the test also covers the
    // words: "cancel" must lead to the state "cancelled" and the reason UserCancelled.
    Outcome outcome{};
    ASSERT_TRUE(engine::ScriptedPurchaseService::parseOutcome(GetParam().word, outcome));
    run.store().setOutcome("compra_coins_2", outcome);
    run.press("750");
    EXPECT_EQ(run.coins(), before);
    EXPECT_EQ(run.toast(), "");
    ASSERT_EQ(run.store().ledger().entries().size(), 1u);
    EXPECT_EQ(run.store().ledger().entries()[0].state, GetParam().state);
    // A pending payment has not failed, so its row has an empty reason and the log is not
    // searched.
    if (*GetParam().reason) {
        EXPECT_THAT(log.lines(), Contains("OnPurchaseFailed: FAIL. Product: 'compra_coins_2', "
                                          "PurchaseFailureReason: " +
                                          std::string(GetParam().reason)));
    }
    // The setting held for one purchase: the next one goes through.
    run.press("750");
    EXPECT_EQ(run.coins(), before + 750);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ShopFailureTest,
                         ::testing::Values(Failure{"cancel", "cancelled", "UserCancelled"},
                                           Failure{"fail", "failed", "PaymentDeclined"},
                                           Failure{"pending", "awaiting", ""}),
                         [](const auto& info) { return std::string(info.param.word); });

TEST_F(ShopTest, ASecondVisitLoadsPricesWithoutInitialisingAgain) {
    run.open();
    run.open("MainSceneZorarured");
    // Loaded without open(), which would run six frames and let the service answer before the
    // price is read.
    run.app().tree().loadScreenNow("Shop");
    run.app().tree().runFrame(1.0 / 60);
    // In the first frame, before any answer of the service could arrive.
    EXPECT_EQ(run.button("350").textPrice->text(), "0,99 € (test)");
    run.run(0.1);
    // The log covers both visits, so a count of one shows that the second visit used the store
    // already initialised.
    int initialised = 0;
    for (const auto& line : log.lines()) initialised += line == "OnInitialized: PASS";
    EXPECT_EQ(initialised, 1);
    // The second store screen is the one credited.
    const int before = run.coins();
    run.press("2000");
    EXPECT_EQ(run.coins(), before + 2000);
    EXPECT_EQ(run.toast(), "+ 2000");
}

TEST_F(ShopTest, APurchaseReportForAnUnknownProductIsCompleteAndPaysNothing) {
    run.open();
    const int before = run.coins();
    // Calls the handler directly, as the scripted store would not sell this product. Complete
    // closes the report although nothing is paid; answering pending would keep it open for a
    // product the shop can never credit.
    const auto answer =
        run.shop().ProcessPurchase({{"compra_coins_9", "compra_coins_9", true, "", ""}, "T1"});
    EXPECT_EQ(answer, engine::PurchaseProcessingResult::Complete);
    EXPECT_EQ(run.coins(), before);
}

TEST_F(ShopTest, APurchaseDeliveredAgainIsCreditedOnce) {
    run.open();
    const int before = run.coins();
    // Both deliveries carry the same transaction, GPA.1, as one purchase reported twice would. The
    // balance must grow by 750 and not by 1500.
    const engine::PurchaseEventArgs args{{"compra_coins_2", "compra_coins_2", true, "", ""},
                                         "GPA.1"};
    run.shop().ProcessPurchase(args);
    // As after a crash between the credit and the store hearing of it.
    EXPECT_EQ(run.shop().ProcessPurchase(args), engine::PurchaseProcessingResult::Complete);
    EXPECT_EQ(run.coins(), before + 750);
}

TEST_F(ShopTest, APurchaseFinishedAfterTheStoreClosedIsCreditedAtTheNextVisit) {
    run.open();
    const int before = run.coins();
    // Clicked without press(), whose six frames would let the answer arrive while the shop is
    // still there.
    run.button("750").b->click();
    // Gone before the store's answer arrives.
    run.open("Plain");
    EXPECT_EQ(run.coins(), before);
    EXPECT_EQ(run.store().ledger().entries()[0].state, "purchased");
    // Opening the shop again delivers the waiting purchase: the coins are added and the ledger
    // moves from "purchased" to "consumed".
    run.open();
    EXPECT_EQ(run.coins(), before + 750);
    EXPECT_EQ(run.store().ledger().entries()[0].state, "consumed");
}

TEST_F(ShopTest, TheVideoOfferPaysOnlyAVideoWatchedToTheEnd) {
    run.open();
    const int before = run.coins();
    EXPECT_FALSE(run.button("reward_video").b->interactable());
    // The click is sent although the button is not interactable, so the test also shows that a
    // disabled button does nothing.
    run.press("reward_video");  // nothing is ready: nothing happens
    EXPECT_EQ(run.coins(), before);

    // With this setting a video is offered, and the button comes alive, but it ends as skipped.
    // The 20 seconds below leave time for it to finish and for any wrong payment to appear.
    run.video().set("rewardedVideo", engine::ScriptedVideoNetwork::Fill::Skip);
    run.run(0.1);
    EXPECT_TRUE(run.button("reward_video").b->interactable());
    run.press("reward_video");
    run.run(20);
    EXPECT_EQ(run.coins(), before);

    run.video().set("rewardedVideo", engine::ScriptedVideoNetwork::Fill::Ready);
    run.run(0.1);
    run.press("reward_video");
    run.run(20);
    EXPECT_EQ(run.coins(), before + 10);
}

// A run whose store cannot start: no products to sell.
void buildBareShop(engine::SceneTree& tree, engine::Node& root) {
    design::buildShopScreen(tree, root);
}

// Opens the shop twice against a store with nothing to sell. Each visit must try to initialise,
// fail, and refuse the purchase without touching the balance.
TEST(ShopWithoutStoreTest, PricesKeepTheTemplateAndPurchasesWaitForInitialisation) {
    engine::DiagnosticsCapture log;
    app::Logs::isDebug = true;
    engine::HeadlessPlatform platform;  // its store has an empty catalogue
    engine::SceneTree tree(platform.services());
    tree.registerScreen("Shop", buildBareShop);
    // The callbacks hang on the persistent root, so they outlive the reload of the screen and
    // serve both visits.
    tree.persistentRoot().createChild("Callbacks").addComponent<engine::PurchaseCallbacks>();
    for (int visit = 0; visit < 2; ++visit) {
        tree.loadScreenNow("Shop");
        for (int i = 0; i < 5; ++i) tree.runFrame(1.0 / 60);
        auto* price = tree.root()
                          .find("CanvasShop/Grid/Button750/TextPrice")
                          ->getComponent<engine::ui::Text>();
        // The text the screen was built with, which stays because no price ever arrives to replace
        // it.
        EXPECT_EQ(price->text(), "…");
        tree.root().find("CanvasShop/Grid/Button750")->getComponent<engine::ui::Button>()->click();
    }
    int failed = 0, notInitialised = 0;
    for (const auto& line : log.lines()) {
        failed += line == "OnInitializeFailed InitializationFailureReason:NoProductsAvailable";
        notInitialised += line == "BuyProductID FAIL. Not initialized.";
    }
    EXPECT_EQ(failed, 2);  // each visit tries again
    EXPECT_EQ(notInitialised, 2);
    EXPECT_EQ(platform.prefs->getInt("game_coins"), 0);
}

// A folder of its own for one test.
class ShopFilesTest : public ::testing::Test {
  protected:
    // The process number and the test's name keep folders apart when several tests run at the same
    // time.
    fs::path dir = fs::temp_directory_path() /
                   ("shop-test-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ShopFilesTest() {
        // Process numbers come round again, so a folder left by an earlier process that was
        // stopped before its clean-up may still be here.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~ShopFilesTest() override { fs::remove_all(dir); }
    // The runs' log lines, and those of the forked children, stay out of the test's output.
    engine::DiagnosticsCapture log;
};

// The preferences on a disk that fills up, the ledger elsewhere: coins that did not reach the
// disk are no credit, so the purchase stays pending and comes again at the next start, once.
TEST_F(ShopFilesTest, APurchaseWhoseCoinsCouldNotBeStoredStaysPendingAndIsCreditedOnceLater) {
    // The two cases differ in what the run can do. Filled later, the disk refuses the new coins
    // while the run still works on the file; filled at the start, the preferences live in memory
    // from the beginning.
    enum class When { FullWhileRunning, FullAtTheStart };
    for (const When when : {When::FullWhileRunning, When::FullAtTheStart}) {
        SCOPED_TRACE(when == When::FullWhileRunning ? "disk full while running"
                                                    : "disk full at the start");
        engine::test::SmallDisk disk;
        if (!disk.mounted()) GTEST_SKIP() << "mounting a small tmpfs needs root";
        const fs::path prefs = disk.dir() / "prefs.sqlite";
        // The disk is new in each round but the folder is not, so each round needs a ledger of its
        // own. With a shared one the second round would start with the purchases of the first.
        const fs::path ledger = dir / (when == When::FullWhileRunning ? "a.sqlite" : "b.sqlite");
        {
            // A normal purchase while there is still room: 750 coins reach the disk, and the
            // ledger gets its first entry.
            StoreRun first(prefs, ledger);
            first.open();
            first.press("750");
            ASSERT_EQ(first.coins(), 750);
        }
        {
            // It has to be full before the run opens its preferences, as that is when the run
            // falls back to memory.
            if (when == When::FullAtTheStart) disk.fill();
            StoreRun full(prefs, ledger);
            full.open();
            EXPECT_EQ(full.app().prefs().runsFromMemory(), when == When::FullAtTheStart);
            if (when == When::FullWhileRunning) disk.fill();
            const int before = full.coins();
            full.press("350");
            const auto entries = full.store().ledger().entries();
            // Entry 0 is the 750 pack of the first run, entry 1 the 350 pack just bought. The
            // second must stay "purchased", because "consumed" would tell the store that coins
            // were given which no file holds.
            ASSERT_EQ(entries.size(), 2u);
            EXPECT_EQ(entries[1].state, "purchased") << "confirmed without its coins";
            EXPECT_THAT(log.lines(),
                        Contains(HasSubstr("ProcessPurchase: the coins of 'compra_coins_1' could "
                                           "not be stored; the purchase stays pending")));
            // Shown for this run only when the whole run lives in memory; never twice.
            EXPECT_EQ(full.coins(), when == When::FullWhileRunning ? before : before + 350);
            // Leaving and coming back lets the store deliver the pending purchase again. With the
            // preferences in memory the 350 coins are already shown and must not be added twice;
            // on the full disk they must still not appear.
            full.open("ConfigGameSceneZorarured");
            full.open();
            EXPECT_EQ(full.coins(), when == When::FullWhileRunning ? before : before + 350);
        }
        disk.release();
        // With room again, the first start credits the waiting pack, 750 + 350 = 1100. The second
        // start must find the same sum, which shows that the credit was stored and confirmed.
        for (int start = 0; start < 2; ++start) {
            StoreRun next(prefs, ledger);
            next.open();
            EXPECT_EQ(next.coins(), 1100) << "start " << start;
            EXPECT_EQ(next.store().ledger().entries()[1].state, "consumed");
        }
    }
}

TEST_F(ShopFilesTest, APaymentApprovedAfterTheRunIsCreditedOnceAtTheNextStart) {
    int before = 0;
    {
        StoreRun first(dir);
        first.open();
        before = first.coins();
        // The payment is left open for the whole first run, so no coins may appear in it. The
        // approval comes with the next start.
        first.store().setOutcome("compra_coins_4", Outcome::Pending);
        first.press("4500");
        EXPECT_EQ(first.coins(), before);
    }
    // The first start credits the 4500 coins, and the second proves that they are not credited
    // again.
    for (int start = 0; start < 2; ++start) {
        StoreRun next(dir);
        next.open();
        EXPECT_EQ(next.coins(), before + 4500) << "start " << start;
        EXPECT_EQ(next.store().ledger().entries()[0].state, "consumed");
    }
}

// The coins each product pays.
int coinsOf(const std::string& sku) {
    for (const auto& [action, item] : economy::Shop::defaultActions())
        if (item.sku == sku) return item.coins;
    // A product missing from the table is worth nothing, as in the shop, which pays nothing for an
    // unknown one.
    return 0;
}

// Each round forks a child that buys packs, kills it after a random delay, counts what it left
// half done, and then opens the shop again to let it settle. The folder is kept from round to
// round, so each check covers all purchases made so far and a coin lost or doubled in an early
// round would still show later.
TEST_F(ShopFilesTest, KilledAtAnyMomentAroundAPurchaseTheBalanceMatchesTheLedger) {
    constexpr int kKills = 200;
    std::mt19937 random(17);
    // Up to 12 milliseconds, counted from the moment the child says it is ready, so that the kills
    // fall among its purchases and not in its start-up.
    std::uniform_int_distribution<int> delayMicros(0, 12000);
    int killedMidway = 0, leftUncredited = 0, leftUnconfirmed = 0;
    for (int round = 0; round < kKills; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child only writes to the pipe. Its byte tells the parent that the shop is open
            // and the buying is about to begin.
            close(ready[0]);
            app::Logs::isDebug = false;
            StoreRun child(dir);
            child.open();
            const char byte = 1;
            if (write(ready[1], &byte, 1) != 1) _exit(1);
            static constexpr const char* kActions[] = {"350", "750", "2000", "4500", "10000"};
            for (int i = 0; i < 40; ++i) child.press(kActions[i % 5]);
            // _exit ends the child at once, without destructors or the exit handlers copied from
            // the parent, so it never goes on to run the rest of the tests.
            _exit(0);
        }
        // The parent must give up its own writing end. Otherwise read would wait for ever if the
        // child died before sending its byte, instead of returning 0.
        close(ready[1]);
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        // If the child has already finished, the signal does no harm: its process number stays
        // taken until waitpid collects it.
        kill(pid, SIGKILL);
        int status = 0;
        // Collected before the first check that can leave the test, so a failed round leaves no
        // child behind.
        waitpid(pid, &status, 0);
        ASSERT_TRUE(started) << "round " << round;
        // True only if the signal ended the child; one that got through all forty purchases first
        // is not counted.
        killedMidway += WIFSIGNALED(status);

        {
            // What the killed run left: paid purchases not yet credited, or credited but not
            // yet confirmed to the store.
            engine::PurchaseLedger left((dir / "purchases.sqlite").string());
            // Read straight from the files before any shop opens on them, because opening the shop
            // settles what is pending and would hide the state that the kill left.
            const auto paid = left.entries("purchased");
            // This text holds the identifiers of credited purchases. A paid purchase whose
            // identifier is in it has its coins and lacks only the confirmation; one that is not
            // in it still waits for its coins.
            const std::string credited = engine::Prefs::openFile(dir / "prefs.sqlite")
                                             ->getString(economy::Shop::creditedKey);
            for (const auto& e : paid)
                ++(credited.find(e.id) == std::string::npos ? leftUncredited : leftUnconfirmed);
        }
        // Opening the shop is the repair under test: the store delivers each purchase still
        // pending, and the shop credits it or recognises it as already credited.
        StoreRun check(dir);
        check.open();
        int paid = 0;
        for (const auto& e : check.store().ledger().entries()) {
            // The sum expected from the ledger: two consumed packs of 350 and 750, for example,
            // require a balance of 1100. Cancelled or failed entries would add nothing.
            if (e.state == "purchased" || e.state == "consumed") paid += coinsOf(e.product);
            // After the repair no purchase may still wait, so a state of "purchased" here means
            // that a paid pack was not settled.
            ASSERT_NE(e.state, "purchased") << "round " << round << ": " << e.id << " not credited";
        }
        ASSERT_EQ(check.coins(), paid) << "round " << round;
    }
    // Most runs were cut off in the middle of their purchases.
    EXPECT_GT(killedMidway, kKills / 2);
    // Guards the test itself: if no kill had ever landed between payment and credit, the balances
    // would match without proving anything.
    EXPECT_GT(leftUncredited, 0) << "no kill fell between a purchase and its credit";
    // Both counts go into the test report. The second is only recorded and not required, so a run
    // that never hit the moment between credit and confirmation still passes.
    RecordProperty("uncredited", leftUncredited);
    RecordProperty("unconfirmed", leftUnconfirmed);
}

}  // namespace

namespace {

// The window's store: every purchase waits for the player's answer in a confirmation.
class LocalStoreTest : public ::testing::Test {
  protected:
    engine::DiagnosticsCapture log;
    engine::HeadlessPlatform platform;
    // A pointer, because the tree needs services that include the store, and the store is declared
    // after it. The store's confirmation callback reads the pointer only when a purchase asks, by
    // which time the constructor has filled it.
    std::unique_ptr<engine::SceneTree> tree;
    // The ledger is an SQLite database in memory, so each test starts with no purchases and leaves
    // no file.
    engine::LocalPurchaseService store{
        engine::SandboxPurchaseService::loadCatalogue(fs::path(APP_ASSETS_DIR) /
                                                      "store-catalogue.tsv"),
        ":memory:", [this](const engine::Product& product, std::function<void(bool)> buy) {
            design::showPurchaseConfirmation(*tree, product, std::move(buy));
        }};

    LocalStoreTest() {
        app::Logs::isDebug = true;
        tree = std::make_unique<engine::SceneTree>(platform.services().with(store));
        tree->registerScreen("Shop", design::buildShopScreen);
        // Placed on the persistent root, apart from the shop screen, so that the store's answers
        // find it whichever screen is loaded.
        tree->persistentRoot().createChild("Callbacks").addComponent<engine::PurchaseCallbacks>();
        tree->loadScreenNow("Shop");
        run();
    }
    // Members are destroyed in reverse order, which would take the store before the tree that uses
    // it. Dropping the tree first keeps the store alive for as long as anything can call it.
    ~LocalStoreTest() override { tree.reset(); }
    void run(int frames = 6) {
        for (int i = 0; i < frames; ++i) tree->runFrame(1.0 / 60);
    }
    // The confirmation lives under the persistent root and not in the shop screen. The result is
    // null when none is open, which is how the tests see that it closed.
    engine::Node* dialog() { return tree->persistentRoot().find("PurchaseConfirmation"); }
    void press(const std::string& path) {
        tree->findPath(path)->getComponent<engine::ui::Button>()->click();
        run();
    }
    void buy750() { press("CanvasShop/Grid/Button750"); }
    std::string dialogText(const std::string& name) {
        return dialog()->find("ImageBackground/" + name)->getComponent<engine::ui::Text>()->text();
    }
    int coins() { return platform.prefs->getInt("game_coins"); }
};

TEST_F(LocalStoreTest, TheConfirmationShowsTheTestPriceAndBuyingCreditsThePack) {
    buy750();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialogText("TextProduct"), "750 coins");
    EXPECT_EQ(dialogText("TextPrice"), "1,99 € (test)");
    EXPECT_EQ(coins(), 0) << "nothing is paid before the player answers";
    dialog()->find("ImageBackground/ButtonBuy")->getComponent<engine::ui::Button>()->click();
    run();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(coins(), 750);
}

TEST_F(LocalStoreTest, CancellingOrTheBackKeyBuysNothing) {
    buy750();
    dialog()->find("ImageBackground/ButtonCancel")->getComponent<engine::ui::Button>()->click();
    run();
    EXPECT_EQ(dialog(), nullptr);
    // The first refusal has to leave the store ready for another purchase, or no second dialog
    // would open for the back key to close.
    buy750();
    tree->input().backKey();
    run();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(coins(), 0);
    int cancelled = 0;
    for (const auto& line : log.lines())
        cancelled += line ==
                     "OnPurchaseFailed: FAIL. Product: 'compra_coins_2', PurchaseFailureReason: "
                     "UserCancelled";
    // One line from the button and one from the back key: both must reach the shop as the same
    // kind of cancellation.
    EXPECT_EQ(cancelled, 2);
    // The back key went to the dialog, not to the store: the store is still open.
    EXPECT_NE(tree->findPath("CanvasShop"), nullptr);
}

TEST_F(LocalStoreTest, ASecondPurchaseWhileOneIsOpenIsRefused) {
    buy750();
    // The click goes straight to the button, past the dialog that covers it, so it is the store
    // itself that has to refuse the second purchase.
    press("CanvasShop/Grid/Button350");
    EXPECT_THAT(log.lines(), Contains("OnPurchaseFailed: FAIL. Product: 'compra_coins_1', "
                                      "PurchaseFailureReason: ExistingPurchasePending"));
    // The refusal must not disturb the purchase already open: it can still be confirmed and pays
    // its 750 coins, with nothing for the 350 pack.
    dialog()->find("ImageBackground/ButtonBuy")->getComponent<engine::ui::Button>()->click();
    run();
    EXPECT_EQ(coins(), 750);
}

}  // namespace

namespace {

TEST_F(ShopTest, OnApplePlatformsTheIdentifiersCarryTheBundleIdentifier) {
    // Set before the shop opens, because the shop forms its product identifiers for the platform
    // it finds then.
    run.app().device().setPlatform(engine::PlatformKind::IPhone);
    run.open();
    const std::string bundle = run.app().device().packageId();
    EXPECT_EQ(run.shop().shopActions[0].second.sku_sufix, "compra_coins_1" + bundle);
    // The lookup goes from the full identifier back to the action. Without the bundle's name at
    // its end the identifier is unknown here and gives an empty text.
    EXPECT_EQ(run.shop().getKey("compra_coins_5" + bundle), "10000");
    EXPECT_EQ(run.shop().getKey("compra_coins_5"), "");
    // This desktop's sandbox sells none of them.
    EXPECT_THAT(log.lines(),
                Contains("OnInitializeFailed InitializationFailureReason:NoProductsAvailable"));
}

}  // namespace

namespace {

TEST_F(ShopTest, TurningTheWindowLaysTheEntriesOutAgain) {
    // Set before opening, so the first layout is already the upright one and the later change of
    // size is a real turn.
    run.app().tree().setScreenSize(1080, 1920);
    run.open();
    auto x = [&](const std::string& action) {
        return run.app().tree().findPath("CanvasShop/Grid/Button" + action)->localPosition().x;
    };
    // The entries fill the grid row by row. In two columns the third, 2000, starts the second row
    // under 350; in three columns it is the fourth, 4500, that does.
    EXPECT_FLOAT_EQ(x("350"), x("2000")) << "two columns upright";
    run.app().tree().setScreenSize(1920, 1080);
    // The new layout is checked only after some frames, with the same screen still open, so it
    // must come from the change of size and not from a reload.
    run.run(0.1);
    EXPECT_FLOAT_EQ(x("350"), x("4500")) << "three columns on its side";
    EXPECT_LT(x("350"), x("750"));
    EXPECT_LT(x("750"), x("2000"));
    const engine::Node* back = run.app().tree().findPath("CanvasShop/ButtonBack");
    EXPECT_GT(back->localPosition().y, 0) << "the back button moves to the top";
}

}  // namespace
