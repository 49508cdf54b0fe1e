/*
 * Builds the list of the service's leaderboards, one pressable row per board with its name and
 * best score, and places it again for a new layout. A press hands the board's id to PlayGames, and
 * the row itself keeps no other state. Build and relay share the page name, the "Board" prefix and
 * kRows.
 */
#include "design/LeaderboardsScreen.h"

#include <string>

#include "design/ServicePageLayout.h"
#include "design/ServicePageParts.h"
#include "engine/SceneTree.h"
#include "engine/gameservice/GameService.h"
#include "i18n/Idioma.h"
#include "services/GameServiceTitles.h"
#include "services/PlayGames.h"

namespace design {

namespace {
constexpr float kRowHeight = 3.4f;
// Upright one column; wide two columns of four.
constexpr page::PageRows kRows{.portrait = {11.6f, kRowHeight}, .landscape = {4.5f, kRowHeight}};
}  // namespace

void buildLeaderboardsScreen(engine::SceneTree& tree, engine::Node& root) {
    const auto& prefs = tree.services().prefs();
    const auto& service = tree.services().gameService();

    engine::Node& screen = page::screen(root, "LeaderboardsPage");
    page::title(screen, i18n::Idioma::getText(prefs, "leaderboards"));
    page::text(screen, "TextPlayer", service.playerName(), {0, 0, 0}, {21, 1.4f}, 0.95f,
               page::kSoftInk);

    int n = 0;
    // Row names count from 0 here, so eight boards give "Board0" to "Board7".
    for (const std::string& id : service.leaderboardIds()) {
        engine::Node& r = page::row(screen, "Board" + std::to_string(n++), kRowHeight - 0.4f);
        // The id is captured by copy because the press comes long after the loop's reference has
        // ended; the tree is held by reference and must outlive the row.
        r.addComponent<engine::ui::Button>().addListener(
            [&tree, id] { services::PlayGames::showLeaderBoard(tree, id); });
        page::text(r, "Title", services::GameServiceTitles::leaderboard(prefs, id), {-2.2f, 0, 0},
                   {15.2f, 1.4f}, 0.78f, page::kInk, engine::TextAlign::Left);
        // One score is enough for the best; a board without scores shows "-", not a 0 that could
        // pass for a result.
        const auto best = service.topScores(id, 1);
        page::text(r, "Best", best.empty() ? "-" : std::to_string(best.front().score), {7.6f, 0, 0},
                   {4.2f, 1.6f}, 1.0f, page::kInk, engine::TextAlign::Right)
            .setBold(true);
    }
    page::backButton(screen);
    page::lay(screen, "Board", kRows, tree.camera());
}

void relayLeaderboardsScreen(engine::SceneTree& tree, engine::Node& root) {
    page::relay(tree, root, "LeaderboardsPage", "Board", kRows);
}

}  // namespace design
