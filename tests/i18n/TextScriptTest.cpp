/*
 * Checks the components that put translated texts on nodes, one for a single tag and one that
 * joins several. Each test stores a language, fills the shared translation table and builds a
 * small screen; showing that screen makes the components look up their tags and write the result
 * to a text. The tests then read the texts back by path. Later changes come through a new tag, a
 * language change or the activation of a hidden node. The language has to be stored before the
 * screen is built, because the components read it when they are shown.
 */
#include "i18n/TextScript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessPlatform.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Diagnostics.h"
#include "engine/SceneTree.h"
#include "engine/audio/Audio.h"
#include "engine/clock/WallClock.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/PictureBank.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "i18n/Idioma.h"
#include "i18n/TextScriptNew.h"

namespace i18n {
namespace {

using engine::Node;
using engine::ui::Button;
using engine::ui::Text;

const std::filesystem::path kWords =
    std::filesystem::path(TEST_FIXTURES_DIR) / "i18n" / "words.tsv";

// A tree with one screen, "Test", built by `build`; the table starts and ends empty.
class TextScriptTest : public ::testing::Test, protected engine::HeadlessPlatform {
  protected:
    void SetUp() override { Idioma::translations().clear(); }
    void TearDown() override {
        // The tree goes first, while the services it was built on are still alive.
        tree.reset();
        Idioma::translations().clear();
    }

    // Stores `code`, loads the words fixture unless the app's resource is wanted, then builds
    // and shows the screen.
    void show(const std::string& code, std::function<void(Node& root)> build, bool fixture = true) {
        // The load on the next line picks its column by this code, so it must come first.
        prefs->setString(Idioma::IDIOMA, code);
        if (fixture) Idioma::updateTranslations(*prefs, kWords);
        // The tree keeps this builder after the call has returned, so it holds its own copy of
        // build.
        tree->registerScreen("Test", [build](engine::SceneTree&, Node& root) { build(root); });
        // Loads at once rather than on a later frame, so a test can read the texts straight away.
        tree->loadScreenNow("Test");
    }
    // Returns a reference to the text held by the component, so a caller who wants to compare it
    // after a change has to copy it. The path must lead to a node with a text.
    const std::string& textOf(const std::string& path) {
        return tree->root().find(path)->getComponent<Text>()->text();
    }

    // Uses services from the headless base class, which is constructed before this member and
    // destroyed after it.
    std::unique_ptr<engine::SceneTree> tree = std::make_unique<engine::SceneTree>(services());
};

// The default "design" stands for the text a designer left on the node; finding it later means
// that no component has written there.
Node& textNode(Node& parent, const std::string& name, const std::string& design = "design") {
    Node& n = parent.createChild(name);
    n.addComponent<Text>(design);
    return n;
}

TEST_F(TextScriptTest, ShowsTheTagOnItsOwnTextOrItsChildsWithItsCasing) {
    show("fr", [](Node& root) {
        textNode(root, "Own").addComponent<TextScript>("word_b");
        textNode(root, "Upper").addComponent<TextScript>("word_b", true);
        textNode(root, "Lower").addComponent<TextScript>("word_b", true, true);
        Node& button = root.createChild("Button");
        // The component is added before its label exists, so it can't look for the text on being
        // added; it has to find the child when the screen is shown.
        button.addComponent<TextScript>("word_a");
        textNode(button, "Label");
        // With no tag there is nothing to look up, and the designed text stays.
        textNode(root, "NoTag").addComponent<TextScript>();
    });
    EXPECT_EQ(textOf("Own"), "Deuxième");
    EXPECT_EQ(textOf("Upper"), "DEUXIÈME");
    EXPECT_EQ(textOf("Lower"), "deuxième");  // lower case wins
    EXPECT_EQ(textOf("Button/Label"), "Premier");
    EXPECT_EQ(textOf("NoTag"), "design");
}

TEST_F(TextScriptTest, SetTagNameShowsTheNewTagAtOnce) {
    show("ru", [](Node& root) { textNode(root, "Title").addComponent<TextScript>("word_a"); });
    tree->root().find("Title")->getComponent<TextScript>()->setTagName("word_b");
    EXPECT_EQ(textOf("Title"), "Второй");
}

// The flags after the tags are upper case, off by default, and spaces between parts, on by
// default. The first part keeps its own casing and later ones are lowered, so two words that are
// each capitalised read as one phrase.
TEST_F(TextScriptTest, JoinsTagsFirstAsTranslatedOthersLowerCased) {
    using Tags = std::vector<std::string>;
    show("ru", [](Node& root) {
        textNode(root, "Spaced").addComponent<TextScriptNew>(Tags{"word_a", "word_b"});
        textNode(root, "Joined")
            .addComponent<TextScriptNew>(Tags{"word_a", "word_b"}, false, false);
        textNode(root, "Upper").addComponent<TextScriptNew>(Tags{"word_a", "word_b"}, true);
        // Empty tags add neither text nor a space, so the result has no blank at either end, yet
        // they still count as positions.
        textNode(root, "EmptyTag").addComponent<TextScriptNew>(Tags{"", "word_b", ""});
        // "Raw Tag" has no translation, so the lookup answers the tag, which is then lowered like
        // any later part.
        textNode(root, "Untranslated").addComponent<TextScriptNew>(Tags{"word_a", "Raw Tag"});
    });
    EXPECT_EQ(textOf("Spaced"), "Первый второй");
    EXPECT_EQ(textOf("Joined"), "Первыйвторой");
    EXPECT_EQ(textOf("Upper"), "ПЕРВЫЙ ВТОРОЙ");
    EXPECT_EQ(textOf("EmptyTag"), "второй");  // not the first part, so lower case
    EXPECT_EQ(textOf("Untranslated"), "Первый raw tag");
}

TEST_F(TextScriptTest, NoTagsWarnsAndLeavesTheText) {
    // Must exist before the screen is shown, because the warning is given during the showing. The
    // exact match also rejects a second warning.
    engine::DiagnosticsCapture cap;
    show("en", [](Node& root) { textNode(root, "Caption").addComponent<TextScriptNew>(); });
    EXPECT_THAT(cap.lines(), ::testing::ElementsAre("warning: idioma tagName == \"\" Caption"));
    EXPECT_EQ(textOf("Caption"), "design");
}

// Four kinds of text meet the change: a plain one, one on a button's child, a hidden one and a
// joined one. The first two change at once and the others keep what they show. The app's own
// resource is used, so expected texts come from lookups instead of fixed words.
TEST_F(TextScriptTest, ChangeLanguageRetextsActiveTextsAndButtonsAtOnce) {
    show(
        "en",
        [](Node& root) {
            textNode(root, "Title").addComponent<TextScript>("close");
            Node& button = root.createChild("Button");
            button.addComponent<Button>();
            button.addComponent<TextScript>("share");
            textNode(button, "Label");
            Node& hidden = textNode(root, "Hidden");
            hidden.addComponent<TextScript>("close");
            hidden.setActive(false);
            textNode(root, "Joined").addComponent<TextScriptNew>(std::vector<std::string>{"close"});
        },
        false);
    // Copies, because the language change rewrites the strings that textOf refers to.
    const std::string closeEn = textOf("Title"), shareEn = textOf("Button/Label");
    EXPECT_EQ(closeEn, Idioma::getText(*prefs, "close"));
    // An absent tag would make the comparison above pass with "close" on both sides.
    EXPECT_NE(closeEn, "close");
    EXPECT_EQ(textOf("Hidden"), "design");

    Idioma::changeLanguageStatic(*tree, Idioma::RUSSIAN);
    EXPECT_EQ(prefs->getString(Idioma::IDIOMA), "ru");
    EXPECT_EQ(textOf("Title"), Idioma::getText(*prefs, "close"));
    EXPECT_NE(textOf("Title"), closeEn);
    EXPECT_EQ(textOf("Button/Label"), Idioma::getText(*prefs, "share"));
    EXPECT_NE(textOf("Button/Label"), shareEn);
    EXPECT_EQ(textOf("Hidden"), "design");  // inactive: refreshed when next shown
    EXPECT_EQ(textOf("Joined"), closeEn);   // joined texts also wait for their next showing

    // No frame runs after this, so becoming active is itself what refreshes the text.
    tree->root().find("Hidden")->setActive(true);
    EXPECT_EQ(textOf("Hidden"), textOf("Title"));
}

}  // namespace
}  // namespace i18n
