// How the cards look and move, and whether the tables tell if they can still be won: each
// choice stored and shown on its page, reached from the settings; reduced motion ends glides,
// turns and deals in a third of the steps and deals the same table; off, every table moves as
// before.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "design/CardsAndMotionScreen.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/Services.h"
#include "engine/WindowSize.h"
#include "engine/ads/ScriptedVideoNetwork.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "games/cards/CardsAndMotion.h"
#include "games/cards/ChancesView.h"
#include "games/cards/Flip.h"
#include "games/cards/Glide.h"
#include "games/cards/KeyTable.h"
#include "games/cards/UndoHistory.h"
#include "i18n/Idioma.h"
#include "tests/design/ScreenCheck.h"
#include "tests/games/cards/CardTable.h"

namespace cards::test {
namespace {

using engine::Node;
using engine::ui::Toggle;

// Ties together what one choice goes by in three places: the row's node under CanvasConfig, the
// key in the store and the key of its translated caption. The last two need not match, as
// "still_winnable" and "show_still_winnable" show.
struct Choice {
    const char* row;
    const char* key;
    const char* caption;
    // A plain function pointer, so one loop can call the getter of whichever choice it is at.
    bool (*read)(const engine::Prefs&);
};
// The tests tell rows apart by their address in this array, so they must loop over it by
// reference; a copy would match no row.
const Choice kChoices[] = {
    {"ToggleFourColourDeck", "fourColourDeck", "four_colour_deck",
     CardsAndMotion::getFourColourDeck},
    {"ToggleLargeIndices", "largeIndices", "large_indices", CardsAndMotion::getLargeIndices},
    {"ToggleReducedMotion", "reducedMotion", "reduced_motion", CardsAndMotion::getReducedMotion},
    {"ToggleLeftHanded", "leftHanded", "left_handed", CardsAndMotion::getLeftHanded},
    {"ToggleStillWinnable", "still_winnable", "show_still_winnable",
     CardsAndMotion::getStillWinnable},
};

// Drives the real page through a headless program with its own store, so what one page saves does
// not reach the next.
class CardsAndMotionPage : public CardTable {
  public:
    // The translations are shared by the whole process. They are cleared before and after, so a
    // language loaded by one test cannot show up in another.
    CardsAndMotionPage() { i18n::Idioma::translations().clear(); }
    ~CardsAndMotionPage() override { i18n::Idioma::translations().clear(); }

    // Runs three frames after asking for the screen, so that it is up before a test looks for its
    // nodes.
    void open(const std::string& screen) {
        tree.loadScreen(screen);
        step(3);
    }
    Node& at(const std::string& path) {
        Node* n = tree.findPath(path);
        // Throwing names the missing path in the failure, where a null pointer would end the whole
        // test program.
        if (!n) throw std::runtime_error("no node " + path);
        return *n;
    }
    Toggle& toggle(const Choice& c) {
        return *at(std::string("CanvasConfig/") + c.row).getComponent<Toggle>();
    }
    void tap(const std::string& path) {
        // Taps where the node now stands, so the tap goes through the screen's own hit handling
        // instead of calling the toggle.
        const engine::Vec3 p = at(path).position();
        tapAt({p.x, p.y});
    }
};

// Just the value 1 means on. A missing key, 0, 2 and -1 all read as off, so a damaged value falls
// back to off.
TEST(CardsAndMotionStore, EachChoiceIsOffUnlessStoredAsOne) {
    auto program = tools::AppContext::headless(1);
    engine::Prefs& prefs = program->prefs();
    for (const Choice& c : kChoices) {
        EXPECT_FALSE(c.read(prefs)) << c.key << " before anything is stored";
        for (const auto& [stored, on] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
            prefs.setInt(c.key, stored);
            EXPECT_EQ(c.read(prefs), on) << c.key << " = " << stored;
        }
        // Takes the key away again, so that each choice is tested with none of the others stored.
        prefs.deleteKey(c.key);
    }
}

// The page's setting and the tables' readout must agree on one stored value, for good values and
// for odd ones.
TEST(CardsAndMotionStore, TheTablesShowTheReadoutJustWhenThePageSaysItIsOn) {
    auto program = tools::AppContext::headless(1);
    engine::Prefs& prefs = program->prefs();
    EXPECT_FALSE(ChancesView::readoutOn(prefs));
    for (const bool on : {true, false}) {
        CardsAndMotion::saveStillWinnable(prefs, on);
        // The default of -1 differs from both expected values, so a key that was not written at
        // all fails here instead of passing as off.
        EXPECT_EQ(prefs.getInt("still_winnable", -1), on ? 1 : 0);
        EXPECT_EQ(ChancesView::readoutOn(prefs), on);
    }
    prefs.setInt("still_winnable", 2);
    EXPECT_FALSE(ChancesView::readoutOn(prefs)) << "shown as off on the page";
}

// The pace follows the store within one running program: 1, then 3 once reduced motion is saved,
// then 1 again, with no screen loaded in between.
TEST(CardsAndMotionStore, ThePaceIsThreeOnlyWithReducedMotion) {
    auto program = tools::AppContext::headless(1);
    EXPECT_EQ(CardsAndMotion::pace(program->tree()), 1);
    CardsAndMotion::saveReducedMotion(program->prefs(), true);
    EXPECT_EQ(CardsAndMotion::pace(program->tree()), 3);
    EXPECT_EQ(program->prefs().getInt("reducedMotion"), 1);
    CardsAndMotion::saveReducedMotion(program->prefs(), false);
    EXPECT_EQ(CardsAndMotion::pace(program->tree()), 1);
    // A tree without a store moves at the normal pace.
    engine::SceneTree bare{engine::Services{}};
    EXPECT_EQ(CardsAndMotion::pace(bare), 1);
}

// Five choices, each stored off and on, make ten runs, every one with a new page and store.
TEST(CardsAndMotionPageTest, EachRowShowsTheStoredChoiceAndATapStoresItAtOnce) {
    for (const Choice& c : kChoices) {
        for (const bool stored : {false, true}) {
            CardsAndMotionPage page;
            page.prefs.setInt(c.key, stored ? 1 : 0);
            // Taken before the page opens; comparing it afterwards shows that building the rows
            // does not write their defaults to the store.
            const std::string before = page.prefs.toJson();
            page.open(design::kCardsAndMotionScreen);
            for (const Choice& row : kChoices) {
                // Just the row under test may be on, and just when it was stored so. A row wired
                // to another choice's key would fail here.
                const bool on = &row == &c && stored;
                EXPECT_EQ(page.toggle(row).isOn(), on) << c.key << " stored " << stored;
                // The mark is checked apart from the toggle's state, since a toggle could be on
                // while its mark stays hidden.
                EXPECT_EQ(
                    page.at(std::string("CanvasConfig/") + row.row + "/Checkmark").activeSelf(), on)
                    << row.row;
            }
            EXPECT_EQ(page.prefs.toJson(), before) << "showing stores nothing";
            page.tap(std::string("CanvasConfig/") + c.row);
            // Read straight after the tap, with no button pressed and the page still open: the
            // choice must not wait for the page to close.
            EXPECT_EQ(page.prefs.getInt(c.key, -1), stored ? 0 : 1) << c.key;
            EXPECT_EQ(c.read(page.prefs), !stored);
            for (const Choice& other : kChoices) {
                if (&other != &c) {
                    // Asks whether the key exists and not what it holds: a stray 0 would read as
                    // off and go unnoticed.
                    EXPECT_FALSE(page.prefs.hasKey(other.key)) << c.key << " touched " << other.key;
                }
            }
        }
    }
}

// Follows the way a person takes: from the settings to the page by its button, and back again.
TEST(CardsAndMotionPageTest, TheSettingsLeadThereInTheLanguageChosenAndBackLeadsToThem) {
    CardsAndMotionPage page;
    page.prefs.setString(i18n::Idioma::IDIOMA, i18n::Idioma::GERMAN);
    // Loads the texts for the stored language before the screen opens, so that its captions are
    // filled from them.
    i18n::Idioma::updateTranslations(page.prefs);
    page.open("ConfigGameSceneZorarured");
    page.tap("CanvasConfig/ButtonCardsAndMotion");
    page.step(2);
    ASSERT_EQ(page.tree.activeScreen(), design::kCardsAndMotionScreen);
    auto shown = [&](const std::string& path) {
        return page.at("CanvasConfig/" + path).getComponent<engine::ui::Text>()->text();
    };
    EXPECT_EQ(shown("TextTitle"), i18n::Idioma::getText(page.prefs, "cards_and_motion"));
    // The check above compares two results of the same lookup; this literal makes sure that the
    // text really is German.
    EXPECT_EQ(shown("TextTitle"), "Karten und Bewegung");
    for (const Choice& c : kChoices) {
        EXPECT_EQ(shown(std::string(c.row) + "/Label"),
                  i18n::Idioma::getText(page.prefs, c.caption));
        // If a lookup gave back the key itself, the check above would still hold; this one catches
        // a caption without a translation.
        EXPECT_NE(shown(std::string(c.row) + "/Label"), c.caption) << "untranslated";
    }
    page.tap("CanvasConfig/ButtonBack");
    page.step(2);
    EXPECT_EQ(page.tree.activeScreen(), "ConfigGameSceneZorarured");
}

// Fourteen languages in two shapes give 28 pages, each checked twice: alone and under a toast.
TEST(CardsAndMotionPageTest, ShowsEveryTextWholeInEveryLanguageAndBothShapes) {
    const char* const languages[] = {"en", "es", "fr", "it", "de", "pt", "ru",
                                     "hu", "ca", "ro", "pl", "nl", "th", "no"};
    for (const engine::WindowSize size : {engine::WindowSize{1080, 1920}, {1920, 1080}})
        for (const char* language : languages) {
            CardsAndMotionPage page;
            i18n::Idioma::saveIdioma(page.prefs, language);
            // Set before any screen opens, so that the menu and the page are both laid out for
            // this shape.
            page.tree.setScreenSize(size.width, size.height);
            // The cast to a reference throws if the program's video service is another class, so a
            // wrong set-up ends the test instead of leaving the banner out.
            dynamic_cast<engine::ScriptedVideoNetwork&>(page.program().videoAds())
                .set("smallBanner", engine::ScriptedVideoNetwork::Fill::Ready);
            // From the menu, which shows the banner.
            page.open("MainSceneZorarured");
            page.open(design::kCardsAndMotionScreen);
            page.stepSeconds(2);
            // Every fault is reported with its language, shape and state, and the loops go on, so
            // one run lists them all.
            const auto check = [&](const char* with) {
                const std::string where = std::string(language) + " " + std::to_string(size.width) +
                                          "x" + std::to_string(size.height) + with + ": ";
                for (const std::string& f :
                     design::test::textFaults(page.tree, page.program().text()))
                    ADD_FAILURE() << where << f;
                for (const std::string& f :
                     design::test::coverFaults(page.tree, page.program().text()))
                    ADD_FAILURE() << where << f;
            };
            check("");
            // A toast over it, with the longest message the tables raise.
            Node* toast = page.tree.instantiate("CanvasToast");
            // The next statement uses the node, so a toast that could not be made must stop the
            // test here.
            ASSERT_TRUE(toast);
            toast->find("Toast/TextToast")
                ->getComponent<engine::ui::Text>()
                ->setText(i18n::Idioma::getText(page.prefs, "maxCardsMove"));
            // Gives the toast half a second on screen before the texts are checked again.
            page.stepSeconds(0.5);
            check(" with a toast");
        }
}

// The shared effects as a game derives them.
class AGlide : public engine::ComponentOf<AGlide, Glide> {};
// The tests look these two up by their base classes, Glide and Flip. If that lookup did not find
// the derived class, the count of steps would be 0.
class AFlip : public engine::ComponentOf<AFlip, Flip> {};

// A card on a bare screen with one motion effect on it: the fixed steps until it is gone.
class Motion : public CardTable {
  public:
    // Hides the card(text) of CardTable: here there is just one card, on a screen registered and
    // loaded by this call. It carries an Image because a turn changes the picture.
    Node& card() {
        tree.registerScreen("Bare", [](engine::SceneTree&, Node& root) {
            Node& c = root.createChild("Card01#1");
            c.setSize({2.9f, 4.1f});
            c.addComponent<engine::ui::Image>("back");
        });
        // Loads at once, since the node is looked up on the next line with no frame between.
        tree.loadScreenNow("Bare");
        return *tree.findByName("Card01#1");
    }
    // An effect removes itself from the node when it is done, and that is the end counted here.
    // Each frame lasts one fixed step, so frames and steps are the same number. The bound of 1000
    // ends the loop if the effect stays.
    template <class Effect>
    int stepsUntilGone(Node& n) {
        int steps = 0;
        while (n.getComponent<Effect>() && steps < 1000) {
            tree.runFrame(engine::SceneTree::kFixedDeltaTime);
            ++steps;
        }
        return steps;
    }
};

// Speed is in units a second: the test below multiplies it by the length of a step to get the
// distance covered in one.
struct GlideCase {
    float distance, speed;
};

// Checks the exact number of steps at both paces, and that the faster glide stops on its target
// without running past it.
TEST(ReducedMotion, AGlideTakesAThirdOfItsStepsAndEndsWhereItWouldHave) {
    const GlideCase cases[] = {{10, 30}, {4.5f, 30}, {7, 20}, {25, 10}};
    for (const GlideCase& c : cases) {
        // Indexed by the flag itself: false is 0, the normal pace, and true is 1, the reduced one.
        int steps[2] = {};
        for (const bool reduced : {false, true}) {
            Motion m;
            // Saved before the effect is added, so the pace holds from its first step.
            CardsAndMotion::saveReducedMotion(m.prefs, reduced);
            Node& card = m.card();
            auto& glide = card.addComponent<AGlide>();
            glide.endPosition = {c.distance, 0, 0};
            glide.speed = c.speed;
            steps[reduced] = m.stepsUntilGone<Glide>(card);
            EXPECT_EQ(card.position(), (engine::Vec3{c.distance, 0, 0}));
        }
        // The last, shorter stretch still costs a whole step, hence the rounding up. For 10 units
        // at 30, a step of 0.02 s covers 0.6: 16.7 becomes 17 steps. Reduced, a step covers 1.8,
        // and 5.6 becomes 6.
        const double perStep = c.speed * engine::SceneTree::kFixedDeltaTime;
        EXPECT_EQ(steps[0], static_cast<int>(std::ceil(c.distance / perStep)))
            << c.distance << " at " << c.speed;
        EXPECT_EQ(steps[1], static_cast<int>(std::ceil(c.distance / (3 * perStep))))
            << c.distance << " at " << c.speed << ", reduced";
    }
}

TEST(ReducedMotion, ATurnTakesAThirdOfItsStepsAndEndsFlatShowingItsPicture) {
    int steps[2] = {};
    for (const bool reduced : {false, true}) {
        Motion m;
        CardsAndMotion::saveReducedMotion(m.prefs, reduced);
        Node& card = m.card();
        // This is the picture the card must show at the end; it starts out with "back".
        card.addComponent<AFlip>().back = "poker_07_2";
        steps[reduced] = m.stepsUntilGone<Flip>(card);
        // The angle must be exactly zero: one left slightly off would leave the card drawn a
        // little narrow.
        EXPECT_EQ(card.rotationY(), 0.0f);
        EXPECT_EQ(card.getComponent<engine::ui::Image>()->picture(), "poker_07_2");
    }
    // Half a turn in 0.4 s of 0.02 s steps, and the step that ends it.
    EXPECT_EQ(steps[0], 20 + 1);
    // 20 steps at three times the pace are 6.7, so 7, and again the step that ends it.
    EXPECT_EQ(steps[1], 7 + 1);
}

struct DealCase {
    const char* name;
    const char* screen;
};

// Needs no state of its own, since deal() builds a whole program for each run.
class ReducedDeal : public ::testing::TestWithParam<DealCase> {};

// Game time from the screen's start until the dealt table lies still and plays, and the table
// it dealt.
std::pair<double, TableState> deal(const char* screen, bool reduced) {
    // Each run has its own program and store, so the normal deal leaves nothing behind that could
    // change the reduced one.
    CardTable t;
    // Saved before the screen loads, because the deal starts with it and has to run at this pace
    // from the beginning.
    CardsAndMotion::saveReducedMotion(t.prefs, reduced);
    t.tree.loadScreenNow(screen);
    double seconds = 0;
    // Asks for both: the table must accept keys and no card may still be moving. Either one alone
    // could stop the timing too early.
    auto dealt = [&] {
        const Node* table = t.tree.findByName("CanvasGame");
        // Finds whichever component is a KeyTable, so one check serves all three games without
        // naming their classes.
        for (const auto& c : table->components())
            if (const auto* keys = dynamic_cast<const KeyTable*>(c.get()))
                return keys->mayPlayKeys() && !t.moving();
        // A screen without such a component fails at once, instead of using up the 20 seconds
        // below.
        throw std::logic_error("no table");
    };
    // A deal that does not end stops after about 20 s of game time, 1200 frames; the test takes a
    // time that long as a failure.
    while (!dealt() && seconds < 20) {
        t.step();
        seconds += CardTable::kFrame;
    }
    return {seconds, UndoHistory::find(t.tree)->capture()};
}

// The pace may change how long the deal lasts, but not which card lies where.
TEST_P(ReducedDeal, DealsTheSameTableInAThirdOfTheTime) {
    const auto [normal, normalTable] = deal(GetParam().screen, false);
    const auto [reduced, reducedTable] = deal(GetParam().screen, true);
    ASSERT_LT(normal, 20) << "the deal never ended";
    // A deal of a second or less would leave little to shorten, and the comparison below would
    // prove nothing.
    EXPECT_GT(normal, 1.0);
    // The 0.1 s, six frames, allows for steps rounded up in each glide and turn: a normal deal of
    // 3 s may take up to 1.1 s reduced.
    EXPECT_LE(reduced, normal / 3 + 0.1);
    EXPECT_EQ(reducedTable, normalTable);
}

// Each name ends up in the test's name, so a failure tells which game's deal it was.
INSTANTIATE_TEST_SUITE_P(Tables, ReducedDeal,
                         ::testing::Values(DealCase{"klondike", "GameSceneZorarured"},
                                           DealCase{"spider", "GameSceneSpider"},
                                           DealCase{"freecell", "GameSceneFreeCell"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cards::test
