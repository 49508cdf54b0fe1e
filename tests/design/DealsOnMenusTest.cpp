// Deals a player picks: "Play deal number..." on each menu (typed, pressed, refused, closed),
// "Replay this deal" on each finish screen (the same number again, the coins paid once), and the
// winnable-deals toggle (stored, shown, and honest where nothing is proven).
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "economy/CoinsHelper.h"
#include "economy/FinishPayout.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/ui/Toggle.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace {

// What one script run leaves behind: status 0 when it succeeded, and the two streams as text. The
// solver test feeds out back in as a script.
struct Ran {
    int status;
    std::string out, err;
};

// One headless app that outlives its scripts, so a test can read the prefs and the tree after run
// returns. The screen is built anew in run, at the same 1080 by 1920 the constructor gives the
// tree.
class Program {
  public:
    Program() { app->tree().setScreenSize(1080, 1920); }
    Ran run(const std::string& script) {
        engine::HeadlessScreen screen{1080, 1920, app->pictures(), app->text()};
        std::istringstream in(script);
        std::ostringstream out, err;
        const int status = tools::ScriptRunner(*app, screen, out, err).run(in, "deals");
        return {status, out.str(), err.str()};
    }
    // Every card on the table, each with the node it lies on, in drawing order.
    std::vector<std::string> cards() {
        std::vector<std::string> out;
        app->tree().forEachInDrawOrder(
            [&](engine::Node& n) {
                // Searching backwards from position 0 can match at the start alone, so this is a
                // prefix test. The parent's name goes in front so that the same card on another
                // pile gives another entry.
                if (n.name().rfind("Card", 0) == 0 && n.parent())
                    out.push_back(n.parent()->name() + "/" + n.name());
            },
            false);
        return out;
    }
    std::unique_ptr<tools::AppContext> app = tools::AppContext::headless(3);
};

const std::string kDialog = "DialogsLibrary/DialogDealNumber/Body";
// Built from kDialog during static initialisation, so it must stay below it.
const std::string kPanel = kDialog + "/ImageBackground";

struct Picked {
    const char* name;
    const char* menu;
    // Must end with a newline, since the test appends its next command directly; the same holds
    // for reference.
    const char* presses;    // on the menu, the dialog opened
    const char* reference;  // the same deal through the `deal` command
    const char* shown;      // the table's TextDeal
};

class PlayDealNumber : public ::testing::TestWithParam<Picked> {};

// Plays the same deal in two separate apps, once through the dialog and once through the deal
// command, and compares the stored mode and the cards on the table.
TEST_P(PlayDealNumber, DealsTheNumberInTheModeChosenAsTheDealCommandDoes) {
    const Picked& c = GetParam();
    Program picked;
    const Ran r =
        picked.run(std::string("load ") + c.menu + "\nwait 3\ntap ButtonDealNumber\n" +
                   "wait 0.5\n" + c.presses + "wait 8\nexpect TextDeal text " + c.shown + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    Program reference;
    const Ran ref = reference.run(std::string(c.reference) + "wait 8\n");
    ASSERT_EQ(ref.status, 0) << ref.err;
    EXPECT_EQ(picked.app->prefs().getInt("game_mode", -1),
              reference.app->prefs().getInt("game_mode", -1));
    const auto cards = picked.cards();
    // Two tables without cards would compare equal, so the count is checked first.
    EXPECT_GT(cards.size(), 40u);
    // Order matters as well as content: the same cards stacked differently fail here.
    EXPECT_EQ(cards, reference.cards());
}

// The FreeCell presses enter 618, erase the 8 and add 7, which gives 617. The Klondike and Spider
// cases also choose a mode in the dialog, so their reference scripts press the matching mode
// button on the menu before dealing.
INSTANTIATE_TEST_SUITE_P(
    Menus, PlayDealNumber,
    ::testing::Values(
        Picked{"KlondikeKeysAndAMode", "MainSceneZorarured",
               "key 2\ntap ButtonDealMode1\nkey enter\n",
               "load MainSceneZorarured\nwait 3\ntap ButtonMode1\nwait 6\ndeal 2\n", "Deal 2"},
        Picked{"FreeCellDigitButtonsAndErase", "MainSceneFreeCell",
               "tap ButtonDigit6\ntap ButtonDigit1\ntap ButtonDigit8\ntap ButtonErase\n"
               "tap ButtonDigit7\ntap ButtonDeal\n",
               "load GameSceneFreeCell\nwait 4\ndeal 617\n", "Deal 617"},
        Picked{"SpiderTwoSuits", "MainSceneSpider",
               "key 4\nkey 2\ntap ButtonDealMode1\ntap ButtonDeal\n",
               "load MainSceneSpider\nwait 3\ntap ButtonMode1\nwait 6\ndeal 42\n", "Deal 42"}),
    [](const auto& info) { return std::string(info.param.name); });

// Tries each bad entry on each menu. One script covers both ways out: escape after the refusal,
// then a second opening, which must show no old message, closed by the button.
TEST(PlayDealNumberRefused, SaysWhyAndStaysOpenUntilEscapeOrCancelCloses) {
    struct Refused {
        const char* keys;
        const char* shown;  // the entry as it shows
        const char* message;
    };
    // The last entry presses eleven digits, 1, nine zeros and 7, but the field keeps ten: it shows
    // 1000000000, without the 7, and that number is refused too.
    const Refused cases[] = {
        {"", "\"\"", "Type a number first."},
        {"key 0\n", "0", "No deal has that number."},
        {"key 1\nkey 0\nkey 0\nkey 0\nkey 0\nkey 0\nkey 0\nkey 0\nkey 0\nkey 0\nkey 7\n",
         "1000000000", "No deal has that number."},
    };
    for (const char* menu : {"MainSceneZorarured", "MainSceneFreeCell", "MainSceneSpider"})
        for (const Refused& c : cases) {
            // A fresh app per case, so nothing stored by an earlier entry can affect the key check
            // below.
            Program p;
            const std::string open =
                std::string("load ") + menu + "\nwait 3\n" + "tap ButtonDealNumber\nwait 0.5\n";
            const Ran r = p.run(open + c.keys + "key enter\nwait 0.5\n" + "expect " + kPanel +
                                "/FieldNumber/TextNumber text " + c.shown + "\nexpect " + kPanel +
                                "/TextMessage text " + c.message + "\nexpect " + kDialog +
                                " active true\n" + "key escape\nwait 0.5\nexpect " + kDialog +
                                " active false\nexpect CanvasMenu active true\n" +
                                "tap ButtonDealNumber\nwait 0.5\nexpect " + kPanel +
                                "/TextMessage text \"\"\ntap ButtonClose\nwait 0.5\nexpect " +
                                kDialog + " active false\n");
            EXPECT_EQ(r.status, 0) << menu << " " << c.keys << r.err;
            EXPECT_EQ(p.app->tree().activeScreen(), menu);
            // Looks at all three games' keys, whichever menu was used: a refused number must leave
            // no request behind.
            for (const char* game : {"klondike", "freecell", "spider"})
                EXPECT_FALSE(p.app->prefs().hasKey(std::string("deal_request_") + game)) << menu;
        }
}

struct Replayed {
    const char* finish;
    const char* game;
    // Text rather than a number because it is pasted into the script and compared with the label
    // as shown.
    const char* number;
};

class ReplayThisDeal : public ::testing::TestWithParam<Replayed> {};

TEST_P(ReplayThisDeal, DealsTheSameNumberAgainAndPaysTheWinOnce) {
    const Replayed& c = GetParam();
    Program p;
    // A scripted finish screen with nothing owed pays a win's coins, as after a won game.
    const int before = economy::CoinsHelper::getCoins(p.app->prefs());
    const Ran r =
        p.run(std::string("set-int game_mode 1\nset-string deal_number_") + c.game + " " +
              c.number + "\nload " + c.finish +
              "\nwait 1.2\ntap ButtonReplay\nwait 8\nexpect TextDeal text Deal " + c.number + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(economy::CoinsHelper::getCoins(p.app->prefs()),
              before + economy::FinishPayout::kWinCoins);
    // Nothing may remain owed once the replay is on the table.
    EXPECT_EQ(economy::FinishPayout::owed(p.app->prefs()), 0);
    EXPECT_EQ(p.app->prefs().getInt("game_mode", -1), 1) << "the mode just won";

    Program stream;  // a deal from the seeded stream has no number to replay
    // This app never gets a deal_number_ entry, so the finish screen has to hide the button.
    const Ran hidden = stream.run(std::string("load ") + c.finish +
                                  "\nwait 1\nexpect CanvasFinish/ButtonReplay active false\n");
    EXPECT_EQ(hidden.status, 0) << hidden.err;
}

INSTANTIATE_TEST_SUITE_P(FinishScreens, ReplayThisDeal,
                         ::testing::Values(Replayed{"FinishGameSceneZorarured", "klondike", "5"},
                                           Replayed{"FinishGameSceneFreeCell", "freecell", "617"},
                                           Replayed{"FinishGameSceneSpider", "spider", "12"}),
                         [](const auto& info) { return std::string(info.param.game); });

// Reaches the finish screen by winning, where the tests above load it directly. One app works out
// the solution and a second plays it, then replays the deal.
TEST(ReplayThisDealAfterAWin, DealsTheDealJustWon) {
    // Shared by both apps, because the solver's moves fit only the position they were found for.
    const std::string dealt = "load GameSceneFreeCell\nwait 4\ndeal 617\nwait 6\n";
    Program solver;
    const Ran solved = solver.run(dealt + "solve\n");
    ASSERT_EQ(solved.status, 0) << solved.err;
    Program p;
    const int before = economy::CoinsHelper::getCoins(p.app->prefs());
    // The solver's whole output is spliced in as commands, so it must hold nothing but valid
    // script lines and end with a newline.
    const Ran r = p.run(dealt + solved.out +
                        "wait 2\nexpect CanvasFinish active true\ntap ButtonReplay\nwait 8\n"
                        "expect TextDeal text Deal 617\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(economy::CoinsHelper::getCoins(p.app->prefs()),
              before + economy::FinishPayout::kWinCoins);
    EXPECT_EQ(economy::FinishPayout::owed(p.app->prefs()), 0);
}

// Follows the toggle through presses and reloads. Loading the menu again after a press shows that
// the state came from storage and not from the node still on screen.
TEST(WinnableDealsToggle, IsStoredPerGameAndSaysUnprovenWhereNothingIsProven) {
    struct Menu {
        const char* screen;
        const char* key;
        // Decides three things here: whether the toggle starts on, whether it reacts to a press,
        // and whether its key is ever written.
        bool provable;
        const char* label;
    };
    const Menu menus[] = {
        {"MainSceneZorarured", "winnable_klondike", true, "Winnable deals only"},
        {"MainSceneFreeCell", "winnable_freecell", true, "Winnable deals only"},
        {"MainSceneSpider", "winnable_spider", false, "Winnable deals: unproven"},
    };
    for (const Menu& m : menus) {
        Program p;
        const std::string on = m.provable ? "true" : "false";
        const std::string load = std::string("load ") + m.screen + "\nwait 3\n";
        std::string script = load + "expect ToggleWinnable on " + on +
                             "\nexpect CanvasMenu/ToggleWinnable/Label text " + m.label + "\n";
        // A greyed toggle stays off when pressed.
        script += "tap ToggleWinnable\nwait 0.3\n" + load + "expect ToggleWinnable on false\n";
        // A provable game goes on, off, on over two presses; Spider's toggle gets one press and
        // reads off before and after it.
        if (m.provable)
            script += "tap ToggleWinnable\nwait 0.3\n" + load + "expect ToggleWinnable on true\n";
        const Ran r = p.run(script);
        EXPECT_EQ(r.status, 0) << m.screen << r.err;
        const engine::Node* toggle = p.app->tree().findByName("ToggleWinnable");
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->getComponent<engine::ui::Toggle>()->interactable(), m.provable);
        // A press on the greyed toggle must not store anything, so Spider's key stays absent.
        EXPECT_EQ(p.app->prefs().hasKey(m.key), m.provable) << m.screen;
        if (m.provable) {
            // After the second press the toggle is on again, stored as 1.
            EXPECT_EQ(p.app->prefs().getInt(m.key, -1), 1) << m.screen;
        }
    }
    // Off, the menu shows it off.
    Program p;
    // The value is set before the menu loads, so the toggle has to take its first state from
    // storage and not from its default of on.
    const Ran r = p.run(
        "set-int winnable_freecell 0\nload MainSceneFreeCell\nwait 3\nexpect ToggleWinnable on "
        "false\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
