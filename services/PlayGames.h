#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Node;
class Prefs;
class SceneTree;
namespace ui {
class Button;
}
}  // namespace engine

namespace services {

// Sign-in, leaderboards and achievements of the game service. As a screen component it wires
// the sign-in button and the panel of the screen's design and signs in by itself when the
// screen opens, unless the last automatic attempt failed. The static operations are what the
// game screens call; they reach the service through the tree and never block or fail visibly.
class PlayGames : public engine::ComponentOf<PlayGames> {
  public:
    // Preference keys: the automatic sign-in rule has run once; an automatic attempt is
    // outstanding or failed.
    static constexpr char kFirstTimeAutomatic[] = "isFirtstTimeAutomatic";
    static constexpr char kAutomaticSignIn[] = "automaticSignIN";

    // Set in the screen's design: the sign-in panel (children "ButtonLeaderBoard" and
    // "ButtonArchievements") and the sign-in button.
    engine::Node* panelIsSignIn = nullptr;
    engine::Node* buttonSignIn = nullptr;

    // The panel and buttons of the most recently created PlayGames; null once its screen is gone.
    static inline engine::Ref<engine::Node> panelSignInStatic;
    static inline engine::Ref<engine::ui::Button> buttonsIsSignInStatic;
    static inline engine::Ref<engine::ui::Button> buttonLeaderBoard;
    static inline engine::Ref<engine::ui::Button> buttonArchievements;

    static void InicioSesionGooglePlayStatic(engine::SceneTree& tree);
    // The automatic sign-in decision; writes "isFirtstTimeAutomatic" on the first call.
    static bool automaticSignIN(engine::Prefs& prefs);
    static void setAutomaticSignIN(engine::Prefs& prefs, bool on);
    static bool isFirtstTimeAutomatic(const engine::Prefs& prefs);
    static void saveFirstTime(engine::Prefs& prefs, bool on);

    // Signed in: the page of all leaderboards; else a sign-in, and no page afterwards.
    void showLeaderBoard();
    static void showLeaderBoardStatic(engine::SceneTree& tree);
    static void showLeaderBoard(engine::SceneTree& tree, const std::string& id);
    // Signed in: the achievements page; else a sign-in.
    void showArchivements();
    static void showArchivementsStatic(engine::SceneTree& tree);

    // Reports whether or not the player is signed in; what the service cannot take is lost.
    static void reportScore(engine::SceneTree& tree, int points, const std::string& id);
    static void unlockArchievement(engine::SceneTree& tree, const std::string& id);
    static void unlockArchievementIncrement(engine::SceneTree& tree, const std::string& id,
                                            int steps);

    // Klondike, by the mode under "game_mode".
    static void showLeaderBoardGameMode(engine::SceneTree& tree);
    static void reportScore(engine::SceneTree& tree, int points);
    static void unlockArchievementsFinish(engine::SceneTree& tree);
    static void unlockArchievementIncrementBy1(engine::SceneTree& tree);

    // FreeCell.
    static void showLeaderBoardGameModeFreeCell(engine::SceneTree& tree);
    static void reportScoreFreeCell(engine::SceneTree& tree, int points);
    static void unlockArchievementsFinishFreeCell(engine::SceneTree& tree);
    static void unlockArchievementIncrementBy1FreeCell(engine::SceneTree& tree);
    // 1, 3 or 6: every foundation holds at least that many cards; any other value does nothing.
    static void unlockArchievementsInGameFreeCell(engine::SceneTree& tree, int nAchivement);

    // Spider, by the mode under "game_mode".
    static void showLeaderBoardGameModeSpider(engine::SceneTree& tree);
    static void reportScoreSpider(engine::SceneTree& tree, int points);
    static void unlockArchievementsFinishSpider(engine::SceneTree& tree);
    static void unlockArchievementIncrementBy1Spider(engine::SceneTree& tree);

  protected:
    void created() override;
    void started() override;

  private:
    // Shows the outcome of any sign-in on the latest screen's panel and button.
    static void onSignIn(engine::Prefs& prefs, bool ok);
};

}  // namespace services
