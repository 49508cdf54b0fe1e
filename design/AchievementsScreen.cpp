/*
 * Builds the achievements page from the game service's list, one row per achievement, and lays it
 * out again when the layout changes. Rows are named by a running number after a shared prefix.
 * Building and relaying both pass that prefix, the page's name and kRows to the page helpers, so
 * these must stay the same in both functions.
 */
#include "design/AchievementsScreen.h"

#include <string>

#include "design/ServicePageLayout.h"
#include "design/ServicePageParts.h"
#include "engine/SceneTree.h"
#include "engine/gameservice/GameService.h"
#include "i18n/Idioma.h"
#include "services/GameServiceTitles.h"

namespace design {

namespace {
constexpr float kRowHeight = 1.56f;
// Upright one column; wide two columns.
constexpr page::PageRows kRows{.portrait = {14.0f, kRowHeight}, .landscape = {5.2f, 1.55f}};
}  // namespace

void buildAchievementsScreen(engine::SceneTree& tree, engine::Node& root) {
    const auto& prefs = tree.services().prefs();
    const auto& service = tree.services().gameService();

    engine::Node& screen = page::screen(root, "AchievementsPage");
    page::title(screen, i18n::Idioma::getText(prefs, "achievements"));

    int n = 0;
    for (const engine::GameAchievement& a : service.achievements()) {
        engine::Node& r =
            page::row(screen, "Achievement" + std::to_string(n++), kRowHeight - 0.14f, a.unlocked);
        const engine::Color ink = a.unlocked ? page::kDarkInk : page::kInk;
        const auto title = services::GameServiceTitles::achievement(prefs, a.id);
        page::text(r, "Goal", title.goal, {-2.6f, 0.3f, 0}, {14, 0.8f}, 0.6f, ink,
                   engine::TextAlign::Left)
            .setBold(true);
        page::text(r, "Game", title.game, {-2.6f, -0.36f, 0}, {14, 0.6f}, 0.46f,
                   a.unlocked ? page::kDarkInk : page::kSoftInk, engine::TextAlign::Left);
        // Unlocked wins over step progress, so a finished incremental achievement shows its date.
        // An unfinished one with 3 of 10 steps reads "3 / 10", and one without steps reads as
        // locked. The date is cut to its first ten characters; a shorter or empty one passes
        // through whole, as substr starts at 0.
        std::string state;
        if (a.unlocked)
            state = i18n::Idioma::getText(prefs, "unlocked") + " " + a.unlockedDate.substr(0, 10);
        else if (a.totalSteps > 0)
            state = std::to_string(a.steps) + " / " + std::to_string(a.totalSteps);
        else
            state = i18n::Idioma::getText(prefs, "locked");
        page::text(r, "State", state, {7.2f, 0, 0}, {5.6f, 1.0f}, 0.55f, ink,
                   engine::TextAlign::Right);
    }
    page::backButton(screen);
    page::lay(screen, "Achievement", kRows, tree.camera());
}

void relayAchievementsScreen(engine::SceneTree& tree, engine::Node& root) {
    page::relay(tree, root, "AchievementsPage", "Achievement", kRows);
}

}  // namespace design
