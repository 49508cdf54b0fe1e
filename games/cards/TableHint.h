#pragma once

// A table's hint and chances, for a game with a solver: the first move of a winning line from
// the table as it lies, lit, or word that the table can no longer be won (or that no win was
// found in time). The search runs on a worker thread; the answer is picked up on a later frame,
// and dropped when the table has changed since.
#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Task.h"
#include "games/cards/BackgroundSearch.h"
#include "games/cards/HintLight.h"
#include "games/cards/SolveResult.h"
#include "games/cards/StillWinnable.h"

namespace cards {

template <class Table, class Move>
class TableHint {
  public:
    using Solve = SolveResult<Move> (*)(const Table&, SolveBudget);
    TableHint(Solve solve, std::size_t budget)
        : chances{[solve](const Table& t, const SolveBudget& b) { return solve(t, b).verdict; },
                  budget},
          solve_(solve),
          budget_(budget) {}

    // What the game tells of itself.
    struct Hooks {
        std::function<bool()> allowed;  // whether a hint may be shown now
        std::function<Table()> read;    // the position on screen
        std::function<engine::Node*(const Move&)> source, target;
        // Word of the outcome: "hint_spoken" once lit, else "hint_lost" or "hint_unknown".
        std::function<void(const char* tag, bool lit)> tell;
    };

    // Starts the search for `table` unless one runs already or a hint is not allowed now.
    void show(engine::Component& table, Hooks hooks) {
        if (!hooks.allowed() || search_.running()) return;
        asked_ = hooks.read();
        search_.start([t = asked_, solve = solve_, budget = budget_](std::stop_token stop) {
            return solve(t, {budget, stop});
        });
        table.startTask(await(table, std::move(hooks)));
    }

    StillWinnable<Table> chances;

  private:
    engine::Task await(engine::Component& table, Hooks hooks) {
        const typename decltype(search_)::StopOnExit ends(search_);
        std::optional<SolveResult<Move>> answer;
        while (!(answer = search_.take(framesWaitForWork(*table.tree()))))
            co_await engine::nextFrame();
        if (!hooks.allowed() || hooks.read() != asked_) co_return;
        const auto& r = *answer;
        if (r.verdict == Verdict::Won && !r.line.empty()) {
            HintGlow::light(hooks.source(r.line.front()));
            HintGlow::light(hooks.target(r.line.front()));
            hooks.tell("hint_spoken", true);
            co_return;
        }
        if (r.verdict == Verdict::Lost) chances.markLost();
        hooks.tell(r.verdict == Verdict::Lost ? "hint_lost" : "hint_unknown", false);
    }

    BackgroundSearch<SolveResult<Move>> search_;
    Table asked_;
    Solve solve_;
    std::size_t budget_;
};

}  // namespace cards
