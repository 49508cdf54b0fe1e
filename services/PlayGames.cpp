/*
 * Turns button presses and game results into calls on the run's game service. created() publishes
 * the screen's panel and buttons as static references and activates the service, then started()
 * may sign in by itself; the outcome comes back through onSignIn(), which updates whichever screen
 * the references point at by then. The page calls open a page when signed in and fall back to a
 * sign-in otherwise. Klondike and Spider calls first turn the stored mode into an identifier
 * through the tables here, while FreeCell uses fixed ones. Two stored flags carry the automatic
 * sign-in decision from one run to the next.
 */
#include "services/PlayGames.h"

#include <array>

#include "app/Logs.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/gameservice/GameService.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "services/GPSID.h"

namespace services {

using engine::SceneTree;

namespace {
// Klondike and Spider keep the mode of the game just played under this key.
constexpr char kGameMode[] = "game_mode";
// Applies when no mode is stored. Entry 2 is leaderboard_cartas_pocker__1_carta_girada for
// Klondike and leaderboard_4_palos_de_cartas for Spider, and lies outside kSpiderFiveGames.
constexpr int kDefaultGameMode = 2;

int gameMode(const SceneTree& tree) {
    return tree.services().prefs().getInt(kGameMode, kDefaultGameMode);
}

// The run's game service; a run without one (a test's own tree) makes every call a no-op, as
// the calls never fail visibly.
engine::GameService* service(const SceneTree& tree) {
    return tree.services().hasGameService() ? &tree.services().gameService() : nullptr;
}

// Strips spaces only, not tabs or line breaks, and gives an empty string when there is nothing
// else. For "  ab " begin is 2 and the last non-space is 3, so 3 - 2 + 1 = 2 characters are kept.
std::string trimmed(const std::string& s) {
    const auto begin = s.find_first_not_of(' ');
    if (begin == std::string::npos) return {};
    return s.substr(begin, s.find_last_not_of(' ') - begin + 1);
}

// The mode's entry of a table; "" for a mode outside it.
template <std::size_t N>
std::string byMode(int mode, const std::array<std::string (*)(), N>& table) {
    // The sign is tested before the cast, which would turn -1 into a huge index. With N = 2, mode
    // 1 calls the second function and mode 2 gives the empty string, which callers take as nothing
    // to do.
    return mode >= 0 && mode < static_cast<int>(N) ? table[static_cast<std::size_t>(mode)]()
                                                   : std::string();
}

// The position in each table is the stored mode, so reordering entries sends results to another
// mode's identifier. The tables hold functions rather than strings so that an identifier is read
// when it is needed, not during static initialization.
const std::array<std::string (*)(), 4> kKlondikeLeaderboards{
    GPSID::leaderboard_cartas_espaolas__1_carta_girada,
    GPSID::leaderboard_cartas_espaolas__3_cartas_giradas,
    GPSID::leaderboard_cartas_pocker__1_carta_girada,
    GPSID::leaderboard_cartas_pocker__3_cartas_giradas};
const std::array<std::string (*)(), 4> kKlondikeOneGame{
    GPSID::achievement_acabar_1_partida_cartas_espaolas__1_carta_girada,
    GPSID::achievement_acabar_1_partida_cartas_espaolas__3_cartas_giradas,
    GPSID::achievement_acabar_1_partida_cartas_pocker__1_carta_girada,
    GPSID::achievement_acabar_1_partida_cartas_pocker__3_cartas_giradas};
const std::array<std::string (*)(), 4> kKlondikeFiveGames{
    GPSID::achievement_acabar_5_partidas_cartas_espaolas__1_carta_girada,
    GPSID::achievement_acabar_5_partidas_cartas_espaolas__3_cartas_giradas,
    GPSID::achievement_acabar_5_partidas_cartas_pocker__1_carta_girada,
    GPSID::achievement_acabar_5_partidas_cartas_pocker__3_cartas_giradas};
const std::array<std::string (*)(), 3> kSpiderLeaderboards{GPSID::leaderboard_1_palo_de_cartas,
                                                           GPSID::leaderboard_2_palos_de_cartas,
                                                           GPSID::leaderboard_4_palos_de_cartas};
const std::array<std::string (*)(), 3> kSpiderOneGame{
    GPSID::achievement_acabar_1_partida_1_palo_de_cartas,
    GPSID::achievement_acabar_1_partida_2_palos_de_cartas,
    GPSID::achievement_acabar_1_partida_4_palos_de_cartas};
// Four suits have no five-game achievement.
const std::array<std::string (*)(), 2> kSpiderFiveGames{
    GPSID::achievement_acabar_5_partidas_1_palo_de_cartas,
    GPSID::achievement_acabar_5_partidas_2_palos_de_cartas};

// Results of reports are not used: nothing is retried, queued or shown.
void ignore(bool) {}
}  // namespace

void PlayGames::created() {
    // The static references are overwritten even when this screen has no panel or button, so a
    // later sign-in result does not touch the previous screen's.
    panelSignInStatic = panelIsSignIn;
    buttonsIsSignInStatic =
        buttonSignIn ? buttonSignIn->getComponent<engine::ui::Button>() : nullptr;
    SceneTree& t = *tree();
    // t refers to the tree itself, not to a local object, so the listener can still use it after
    // created() returns.
    if (buttonsIsSignInStatic)
        buttonsIsSignInStatic->addListener([&t] { InicioSesionGooglePlayStatic(t); });
    // Gives null when the panel, the named child or its Button is missing; the screen then goes
    // without that button.
    auto buttonIn = [this](const char* name) -> engine::ui::Button* {
        engine::Node* n = panelIsSignIn ? panelIsSignIn->find(name) : nullptr;
        return n ? n->getComponent<engine::ui::Button>() : nullptr;
    };
    buttonLeaderBoard = buttonIn("ButtonLeaderBoard");
    if (buttonLeaderBoard) buttonLeaderBoard->addListener([&t] { showLeaderBoardStatic(t); });
    buttonArchievements = buttonIn("ButtonArchievements");
    if (buttonArchievements) buttonArchievements->addListener([this] { showArchivements(); });
    if (auto* s = service(t)) {
        s->setDebugLog(false);
        s->activate();
    }
}

void PlayGames::started() {
    auto& prefs = tree()->services().prefs();
    if (!automaticSignIN(prefs)) return;
    // Marked before the attempt, so one that fails or never answers leaves 1 stored and the next
    // screen does not try by itself. Only a successful sign-in puts it back to 0.
    setAutomaticSignIN(prefs, true);
    InicioSesionGooglePlayStatic(*tree());
}

void PlayGames::InicioSesionGooglePlayStatic(SceneTree& tree) {
    engine::Prefs& prefs = tree.services().prefs();
    // The callback holds the preferences and not the component, since the screen may be gone when
    // the answer arrives; the preferences must outlive the request.
    if (auto* s = service(tree)) s->signIn([&prefs](bool ok) { onSignIn(prefs, ok); });
}

// Panel and sign-in button are shown in opposition: the panel after success, the button after
// failure. A failure leaves the automatic flag as it was, while success, also from a pressed
// button, allows automatic attempts again.
void PlayGames::onSignIn(engine::Prefs& prefs, bool ok) {
    if (!ok) app::Logs::info("game service: sign-in failed or cancelled");
    if (panelSignInStatic) panelSignInStatic->setActive(ok);
    if (buttonsIsSignInStatic) buttonsIsSignInStatic->node().setActive(!ok);
    if (ok) setAutomaticSignIN(prefs, false);
}

bool PlayGames::automaticSignIN(engine::Prefs& prefs) {
    // The first call answers true without looking at the other flag. Later calls go by that flag:
    // 0 or nothing stored allows an attempt, 1 holds it back.
    if (isFirtstTimeAutomatic(prefs)) {
        saveFirstTime(prefs, true);
        return true;
    }
    return prefs.getInt(kAutomaticSignIn, 0) == 0;
}

void PlayGames::setAutomaticSignIN(engine::Prefs& prefs, bool on) {
    prefs.setInt(kAutomaticSignIn, on ? 1 : 0);
}

bool PlayGames::isFirtstTimeAutomatic(const engine::Prefs& prefs) {
    return prefs.getInt(kFirstTimeAutomatic, 0) == 0;
}

// The stored value reads opposite to the question above: saving true stores 1, after which
// isFirtstTimeAutomatic() answers false.
void PlayGames::saveFirstTime(engine::Prefs& prefs, bool on) {
    prefs.setInt(kFirstTimeAutomatic, on ? 1 : 0);
}

void PlayGames::showLeaderBoard() {
    showLeaderBoardStatic(*tree());
}

void PlayGames::showLeaderBoardStatic(SceneTree& tree) {
    auto* s = service(tree);
    // Without a service this is false as well, and the sign-in below then does nothing.
    const bool in = s && s->isSignedIn();
    app::Logs::debug(std::string("game service: signed in ") + (in ? "true" : "false"));
    if (in)
        s->showLeaderboards();
    else
        InicioSesionGooglePlayStatic(tree);
}

void PlayGames::showLeaderBoard(SceneTree& tree, const std::string& id) {
    if (auto* s = service(tree); s && s->isSignedIn())
        s->showLeaderboard(id);
    else
        InicioSesionGooglePlayStatic(tree);
}

void PlayGames::showArchivements() {
    showArchivementsStatic(*tree());
}

void PlayGames::showArchivementsStatic(SceneTree& tree) {
    auto* s = service(tree);
    const bool in = s && s->isSignedIn();
    app::Logs::debug(std::string("game service: signed in ") + (in ? "true" : "false"));
    if (in)
        s->showAchievements();
    else
        InicioSesionGooglePlayStatic(tree);
}

void PlayGames::reportScore(SceneTree& tree, int points, const std::string& id) {
    if (auto* s = service(tree))
        s->reportScore(static_cast<std::int64_t>(points), trimmed(id), ignore);
}

void PlayGames::unlockArchievement(SceneTree& tree, const std::string& id) {
    // An unlock is sent as progress of 100.0 in a single report, with no steps counted.
    if (auto* s = service(tree)) s->reportProgress(trimmed(id), 100.0, ignore);
}

void PlayGames::unlockArchievementIncrement(SceneTree& tree, const std::string& id, int steps) {
    if (auto* s = service(tree)) s->incrementAchievement(id, steps, ignore);
}

void PlayGames::showLeaderBoardGameMode(SceneTree& tree) {
    const std::string id = byMode(gameMode(tree), kKlondikeLeaderboards);
    if (!id.empty()) showLeaderBoard(tree, id);
}

void PlayGames::reportScore(SceneTree& tree, int points) {
    const std::string id = byMode(gameMode(tree), kKlondikeLeaderboards);
    if (!id.empty()) reportScore(tree, points, id);
}

// Does not count towards the five-game achievement; a finished game also needs
// unlockArchievementIncrementBy1().
void PlayGames::unlockArchievementsFinish(SceneTree& tree) {
    const std::string id = byMode(gameMode(tree), kKlondikeOneGame);
    if (!id.empty()) unlockArchievement(tree, id);
}

void PlayGames::unlockArchievementIncrementBy1(SceneTree& tree) {
    const std::string id = byMode(gameMode(tree), kKlondikeFiveGames);
    if (!id.empty()) unlockArchievementIncrement(tree, id, 1);
}

void PlayGames::showLeaderBoardGameModeFreeCell(SceneTree& tree) {
    showLeaderBoard(tree, GPSID::leaderboard_zorarured_freecell());
}

void PlayGames::reportScoreFreeCell(SceneTree& tree, int points) {
    reportScore(tree, points, GPSID::leaderboard_zorarured_freecell());
}

void PlayGames::unlockArchievementsFinishFreeCell(SceneTree& tree) {
    unlockArchievement(tree, GPSID::achievement_acabar_1_partida());
    // Unlike the Klondike and Spider versions, this one adds the five-game step itself, so calling
    // the increment as well would count one game twice.
    unlockArchievementIncrementBy1FreeCell(tree);
}

void PlayGames::unlockArchievementIncrementBy1FreeCell(SceneTree& tree) {
    unlockArchievementIncrement(tree, GPSID::achievement_acabar_5_partidas(), 1);
}

void PlayGames::unlockArchievementsInGameFreeCell(SceneTree& tree, int nAchivement) {
    // Matches exact values, so a count of 2, 4 or 5 reports nothing and 6 does not also unlock the
    // achievements for 1 and 3.
    switch (nAchivement) {
        case 1:
            unlockArchievement(tree, GPSID::achievement_colocar_los_cuatro_1());
            break;
        case 3:
            unlockArchievement(tree, GPSID::achievement_colocar_los_cuatro_3());
            break;
        case 6:
            unlockArchievement(tree, GPSID::achievement_colocar_los_cuatro_6());
            break;
        default:
            break;
    }
}

void PlayGames::showLeaderBoardGameModeSpider(SceneTree& tree) {
    const std::string id = byMode(gameMode(tree), kSpiderLeaderboards);
    if (!id.empty()) showLeaderBoard(tree, id);
}

void PlayGames::reportScoreSpider(SceneTree& tree, int points) {
    const std::string id = byMode(gameMode(tree), kSpiderLeaderboards);
    if (!id.empty()) reportScore(tree, points, id);
}

void PlayGames::unlockArchievementsFinishSpider(SceneTree& tree) {
    const std::string id = byMode(gameMode(tree), kSpiderOneGame);
    if (!id.empty()) unlockArchievement(tree, id);
}

void PlayGames::unlockArchievementIncrementBy1Spider(SceneTree& tree) {
    // The table ends at mode 1, so mode 2, which is also the default, gives an empty identifier
    // and no step is sent.
    const std::string id = byMode(gameMode(tree), kSpiderFiveGames);
    if (!id.empty()) unlockArchievementIncrement(tree, id, 1);
}

}  // namespace services
