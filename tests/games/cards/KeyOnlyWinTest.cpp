// The won games of the three tables played again with keys alone: each tap on a card becomes the
// focus brought to it and Enter, each drag a pick-up with M, the arrows to the target and
// Enter, each tap on the stock S, each tap on a menu's button Tab to it and Enter. The key
// script made so is replayed by the program to the finish screen, and again with reading aloud
// on, which says a line for each move. The key scripts kept in the fixtures (written by this
// translator, KEY_WIN_SCRIPT=PREFIX) are played from the main menu to the finish screen too.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/FocusMark.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/ui/ButtonFocus.h"
#include "games/cards/CardNodes.h"
#include "games/cards/KeyTable.h"
#include "games/cards/KeyboardPlay.h"
#include "i18n/Idioma.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace cards::test {
namespace {

struct WonGame {
    const char* name;
    const char* fixture;
    std::uint32_t seed;
    const char* keys;  // the key script kept from it
};

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Turns a won script of taps and drags into keys, playing it as it goes.
class KeyTranslator {
  public:
    explicit KeyTranslator(std::uint32_t seed)
        : app_(tools::AppContext::headless(seed)),
          screen_(1080, 1920, app_->pictures(), app_->text()),
          runner_(*app_, screen_, out_, err_) {
        app_->tree().camera().setScreenSize(1080, 1920);
    }

    // False, with the reason in `error`, at the first line the keys cannot reproduce.
    bool translate(std::istream& script) {
        for (std::string line; std::getline(script, line);) {
            const auto w = words(line);
            if (w.empty() || w[0][0] == '#') continue;
            if (!translateLine(w, line)) return false;
        }
        return true;
    }

    const std::vector<std::string>& keys() const { return keys_; }
    // The key lines up to the finish screen and the checks and waits that follow it there.
    std::vector<std::string> toFinish() const {
        std::size_t end = finishAt_;
        while (end < keys_.size() &&
               (keys_[end].rfind("expect", 0) == 0 || keys_[end].rfind("wait", 0) == 0))
            ++end;
        return {keys_.begin(), keys_.begin() + static_cast<long>(end)};
    }
    std::string error;
    int moves = 0;  // Enter on a card or a target pile

  private:
    bool run(const std::string& line) {
        std::istringstream one(line);
        if (runner_.run(one, "translated") != 0) {
            error = err_.str();
            return false;
        }
        // What only prints stays out of the key script.
        if (line != "prefs" && line != "service" && line != "dump") keys_.push_back(line);
        if (finishAt_ == 0 && app_->tree().activeScreen().find("Finish") != std::string::npos)
            finishAt_ = keys_.size();
        return true;
    }
    // Tab to the button `target` and Enter, as on a menu.
    bool press(engine::Node* target) {
        auto& focus = app_->tree().input().buttonFocus();
        const auto on = [&] { return focus.focused() && &focus.focused()->node() == target; };
        for (int i = 0; i < 60 && !on(); ++i)
            if (!run(i % 20 == 19 ? "wait 0.5" : "key tab")) return false;
        return (on() || fail("the focus never reached " + target->name())) && run("key enter");
    }
    KeyboardPlay* play() { return KeyboardPlay::find(app_->tree()); }
    KeyTable* table() { return dynamic_cast<KeyTable*>(play() ? findTable() : nullptr); }
    engine::Component* findTable() {
        for (auto& c : play()->node().components())
            if (dynamic_cast<KeyTable*>(c.get())) return c.get();
        return nullptr;
    }
    int pileIndex(engine::Node* pile) {
        const auto piles = table()->keyPiles();
        const auto at = std::find(piles.begin(), piles.end(), pile);
        return at == piles.end() ? -1 : static_cast<int>(at - piles.begin());
    }
    // Brings the focus to `card` with Tab or Shift+Tab, whichever stays among the piles, and Up.
    bool focus(engine::Node* card) {
        const int pile = pileIndex(pileOf(card));
        if (pile < 0) return fail("no pile holds " + card->name());
        if (engine::FocusMark::marked(app_->tree()).empty() && !run("key tab"))
            return false;  // the first key shows the focus
        const auto order = play()->readingOrder();
        const auto at = [&](int p) { return std::find(order.begin(), order.end(), p); };
        const char* step = at(pile) > at(play()->focusedPile()) ? "key tab" : "key shift+tab";
        for (int i = 0; i < 30 && play()->focusedPile() != pile; ++i)
            if (!run(step)) return false;
        for (int i = 0; i < 30 && play()->focusedCard() != card; ++i)
            if (!run("key up")) return false;
        return play()->focusedCard() == card || fail("the focus never reached " + card->name());
    }
    bool fail(std::string why) {
        error = std::move(why);
        return false;
    }
    bool isStock(engine::Node* n) {
        engine::Node* stock = table() ? table()->stockPile() : nullptr;
        for (; n; n = n->parent())
            if (n == stock || n->name() == "ButtonPiloBaralla") return true;
        return false;
    }

    bool translateLine(const std::vector<std::string>& w, const std::string& line) {
        if (w[0] == "tap" && w.size() == 2) {
            engine::Node* n = app_->tree().findPath(w[1]);
            if (!n) return fail("no node " + w[1]);
            if (isCard(n)) return focus(n) && run("key enter") && ++moves;
            if (isStock(n)) return run("key s");
            return press(n);
        }
        if (w[0] == "drag" && w.size() == 3) {
            engine::Node* card = app_->tree().findPath(w[1]);
            engine::Node* target = app_->tree().findPath(w[2]);
            if (!card || !target) return fail("no node in " + line);
            const int pile = pileIndex(isPile(target) ? target : pileOf(target));
            if (!focus(card) || !run("key m")) return false;
            for (int i = 0; i < 30 && play()->holding() && play()->focusedPile() != pile; ++i)
                if (!run("key right")) return false;
            return run("key enter") && ++moves;
        }
        if (w[0] == "expect" && w.size() == 4 && w[2] == "text" &&
            (w[1].find("Point") != std::string::npos || w[1].find("Punts") != std::string::npos ||
             w[1].find("Temps") != std::string::npos))
            return true;   // the keys take frames of their own: the clock, and the points, differ
        return run(line);  // menus and checks as they stand
    }

    std::unique_ptr<tools::AppContext> app_;
    engine::HeadlessScreen screen_;
    std::ostringstream out_, err_;
    tools::ScriptRunner runner_;
    std::vector<std::string> keys_;
    std::size_t finishAt_ = 0;
};

class KeyOnlyWin : public ::testing::TestWithParam<WonGame> {};

TEST_P(KeyOnlyWin, TheKeysWinTheDealAndSayEachMove) {
    const WonGame& game = GetParam();
    std::ifstream fixture(std::string(TEST_FIXTURES_DIR) + "/" + game.fixture);
    ASSERT_TRUE(fixture) << game.fixture;
    KeyTranslator translator(game.seed);
    ASSERT_TRUE(translator.translate(fixture)) << translator.error;
    for (const std::string& line : translator.keys()) {
        EXPECT_NE(line.rfind("drag", 0), 0u) << line;
        EXPECT_NE(line.rfind("tap", 0), 0u) << line;
    }
    const int moves = translator.moves;
    if (const char* dir = std::getenv("KEY_WIN_SCRIPT")) {
        // KEY_WIN_SCRIPT=tests/fixtures writes the kept key scripts anew.
        std::ofstream file(std::string(dir) + "/" + game.keys);
        file
            << "# " << game.name << ", --seed " << game.seed
            << ", won with keys alone from the main menu to the finish screen: Tab or Shift+Tab\n"
               "# to a button and Enter on the menus; on the table Tab, Shift+Tab and Up bring the "
               "focus\n# to a card, Enter plays it to its best place, M picks it up, Right goes "
               "to a pile that\n# takes it and Enter drops it there, S turns the stock. Written "
               "from "
            << game.fixture
            << "\n# by tests/games/cards/KeyOnlyWinTest (KEY_WIN_SCRIPT="
               "tests/fixtures), which plays it\n# in English, German and Thai "
               "with reading aloud on.\n";
        for (const std::string& line : translator.toFinish()) file << line << "\n";
    }
    // Replayed from the start, reading aloud in three languages.
    for (const char* language : {"en", "de", "th"}) {
        auto app = tools::AppContext::headless(game.seed);
        app->tree().camera().setScreenSize(1080, 1920);
        engine::HeadlessScreen screen(1080, 1920, app->pictures(), app->text());
        std::ostringstream script;
        script << "set-int sonido 1\nset-string IDIOMA " << language << "\n";
        for (const std::string& line : translator.keys()) script << line << "\n";
        script << "spoken\n";
        std::istringstream in(script.str());
        std::ostringstream out, err;
        ASSERT_EQ(tools::ScriptRunner(*app, screen, out, err).run(in, "keys"), 0)
            << language << ": " << err.str();
        const std::string said = out.str().substr(out.str().rfind("{\"spoken\""));
        const std::string moved = language == std::string("en")   ? " moved"
                                  : language == std::string("de") ? " gelegt"
                                                                  : "ย้าย";
        int lines = 0;
        for (auto at = said.find(moved); at != std::string::npos; at = said.find(moved, at + 1))
            ++lines;
        EXPECT_EQ(lines, moves) << language << " says too few moves: " << said.substr(0, 400);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, KeyOnlyWin,
                         ::testing::Values(WonGame{"klondike", "klondike/win-mode3-seed61.script",
                                                   61, "klondike/keys-win-mode3-seed61.script"},
                                           WonGame{"spider", "spider/one_suit_win.txt", 1,
                                                   "spider/keys-win-one-suit-seed1.script"},
                                           WonGame{"freecell", "freecell/win_seed_5.txt", 5,
                                                   "freecell/keys-win-seed5.script"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The kept key scripts, from the main menu to the finish screen: run as they stand, and with
// reading aloud on in three languages, each move is said, in that language, and so is the
// finish screen.
struct KeyFixture {
    const char* name;
    const char* fixture;
    std::uint32_t seed;
};

struct KeyRun {
    std::vector<engine::RecordingSpeech::Utterance> said;
    int moves = 0;  // Enter on the table, which each plays a card in a won script
    std::string screen;
    std::string finishWords;  // the finish screen's reading in the language of the run
};

KeyRun runKeys(const KeyFixture& f, const char* language) {
    std::ifstream fixture(std::string(TEST_FIXTURES_DIR) + "/" + f.fixture);
    EXPECT_TRUE(fixture) << f.fixture;
    auto app = tools::AppContext::headless(f.seed);
    app->tree().camera().setScreenSize(720, 1280);
    engine::HeadlessScreen screen(720, 1280, app->pictures(), app->text());
    std::ostringstream out, err;
    tools::ScriptRunner runner(*app, screen, out, err);
    KeyRun run;
    std::vector<std::string> lines;
    if (language) lines = {"set-int sonido 1", std::string("set-string IDIOMA ") + language};
    for (std::string line; std::getline(fixture, line);) {
        const auto w = words(line);
        if (w.empty() || w[0][0] == '#') continue;
        EXPECT_TRUE(w[0] != "tap" && w[0] != "drag") << line;
        lines.push_back(line);
    }
    for (const std::string& line : lines) {
        KeyboardPlay* play = KeyboardPlay::find(app->tree());
        run.moves += line == "key enter" && play && play->focusedPile() >= 0;
        std::istringstream one(line);
        if (runner.run(one, f.fixture) != 0) {
            ADD_FAILURE() << f.fixture << ": " << err.str();
            break;
        }
    }
    run.said = app->recordingSpeech()->spoken();
    run.screen = app->tree().activeScreen();
    std::string finish = i18n::Idioma::getText(app->tree().services().prefs(), "read_finish");
    run.finishWords = finish.substr(0, finish.find('{'));
    return run;
}

bool hasLetters(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c & 0x80);
    });
}

class KeyOnlyFixture : public ::testing::TestWithParam<KeyFixture> {};

TEST_P(KeyOnlyFixture, KeysAloneGoFromTheMainMenuToTheFinishScreen) {
    // A new button on a menu changes the Tabs to a game: KEY_WIN_SCRIPT=tests/fixtures and the
    // key-only win test above write these scripts anew.
    const KeyRun silent = runKeys(GetParam(), nullptr);
    EXPECT_NE(silent.screen.find("Finish"), std::string::npos) << silent.screen;
    EXPECT_GT(silent.moves, 20);
    EXPECT_TRUE(silent.said.empty()) << "reading aloud starts off";

    std::vector<KeyRun> runs;
    for (const char* language : {"en", "de", "th"}) {
        runs.push_back(runKeys(GetParam(), language));
        const KeyRun& r = runs.back();
        const std::string moved = language == std::string("en")   ? " moved"
                                  : language == std::string("de") ? " gelegt"
                                                                  : "ย้าย";
        const int said =
            static_cast<int>(std::count_if(r.said.begin(), r.said.end(), [&](const auto& u) {
                return u.text.find(moved) != std::string::npos;
            }));
        EXPECT_EQ(said, silent.moves) << language;
        ASSERT_FALSE(r.said.empty()) << language;
        EXPECT_EQ(r.said.back().text.rfind(r.finishWords, 0), 0u)
            << language << ": the finish screen is read last, not " << r.said.back().text;
    }
    // The same lines in each language, none left in English.
    for (std::size_t l = 1; l < runs.size(); ++l) {
        ASSERT_EQ(runs[l].said.size(), runs[0].said.size());
        for (std::size_t i = 0; i < runs[0].said.size(); ++i) {
            if (!hasLetters(runs[0].said[i].text)) continue;
            EXPECT_NE(runs[l].said[i].text, runs[0].said[i].text) << "line " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, KeyOnlyFixture,
    ::testing::Values(KeyFixture{"klondike", "klondike/keys-win-mode3-seed61.script", 61},
                      KeyFixture{"spider", "spider/keys-win-one-suit-seed1.script", 1},
                      KeyFixture{"freecell", "freecell/keys-win-seed5.script", 5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cards::test
