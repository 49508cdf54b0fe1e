/*
 * Builds the page for one leaderboard and places it again for a new layout. The build asks the
 * game service which board is current, then makes the title, the board's name and one row per
 * score, and lays the page out at the end. Build and relay must agree on the page name, the
 * "Score" prefix and kRows, so a change to one belongs in both.
 */
#include "design/LeaderboardScreen.h"

#include <string>

#include "design/ServicePageLayout.h"
#include "design/ServicePageParts.h"
#include "engine/SceneTree.h"
#include "engine/gameservice/GameService.h"
#include "i18n/Idioma.h"
#include "services/GameServiceTitles.h"

namespace design {

namespace {
constexpr int kShown = 10;
constexpr float kRowHeight = 2.5f;
// Upright one column of ten; wide two columns of five.
constexpr page::PageRows kRows{.portrait = {11.4f, kRowHeight}, .landscape = {4.8f, kRowHeight}};
}  // namespace

void buildLeaderboardScreen(engine::SceneTree& tree, engine::Node& root) {
    const auto& prefs = tree.services().prefs();
    const auto& service = tree.services().gameService();
    // The board is no argument: the page shows whichever one the service holds as current at build
    // time.
    const std::string id = service.currentPage().leaderboardId;

    engine::Node& screen = page::screen(root, "LeaderboardPage");
    page::title(screen, i18n::Idioma::getText(prefs, "leaderboard"));
    page::text(screen, "TextBoard", services::GameServiceTitles::leaderboard(prefs, id), {0, 0, 0},
               {21, 1.4f}, 0.95f, page::kSoftInk);

    const auto scores = service.topScores(id, kShown);
    // With no scores the loop below makes no row, and this text, blank until its script fills it,
    // stands instead.
    if (scores.empty()) {
        page::text(screen, "TextEmpty", "", {0, 0, 0}, {20, 2}, 1.1f)
            .node()
            .addComponent<i18n::TextScript>("no_scores");
    }
    // Ranks count positions in the service's list, so two equal scores still get different ranks,
    // say 3 and 4.
    int rank = 1;
    for (const engine::GameScore& s : scores) {
        // Drawn 2.5 - 0.3 = 2.2 high, less than the height given to kRows, so neighbouring rows
        // keep a gap.
        engine::Node& r =
            page::row(screen, "Score" + std::to_string(rank), kRowHeight - 0.3f, s.latest);
        const engine::Color ink = s.latest ? page::kDarkInk : page::kInk;
        page::text(r, "Rank", std::to_string(rank), {-9.2f, 0, 0}, {1.6f, 1.6f}, 1.0f, ink)
            .setBold(true);
        page::text(r, "Player", s.player, {-2.6f, 0.35f, 0}, {11, 1.0f}, 0.8f, ink,
                   engine::TextAlign::Left);
        page::text(r, "Date", s.date, {-2.6f, -0.5f, 0}, {11, 0.8f}, 0.55f,
                   s.latest ? page::kDarkInk : page::kSoftInk, engine::TextAlign::Left);
        page::text(r, "Points", std::to_string(s.score), {7.0f, 0, 0}, {5.5f, 1.6f}, 1.05f, ink,
                   engine::TextAlign::Right)
            .setBold(true);
        ++rank;
    }
    page::backButton(screen);
    page::lay(screen, "Score", kRows, tree.camera());
}

void relayLeaderboardScreen(engine::SceneTree& tree, engine::Node& root) {
    page::relay(tree, root, "LeaderboardPage", "Score", kRows);
}

}  // namespace design
