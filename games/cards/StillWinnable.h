#pragma once

// What a table knows of its own chances. Each position of its undo history is noted once the
// table is at rest there; with the readout on, a search on a worker thread then tells whether it
// can still be won. When the table can no longer be won, the last position of the history proven
// winnable is what an undo offer goes back to: known from the readout's answers, or looked for
// backwards through the noted positions when a hint found the table lost.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/cards/BackgroundSearch.h"
#include "games/cards/ChancesView.h"
#include "games/cards/KeyTable.h"
#include "games/cards/SolveResult.h"
#include "games/cards/UndoHistory.h"

namespace cards {

template <class Table>
class StillWinnable {
  public:
    // Answers a position's verdict within a budget (run on the worker thread).
    using Solve = std::function<Verdict(const Table&, const SolveBudget&)>;
    StillWinnable(Solve solve, std::size_t budget) : solve_(std::move(solve)), budget_(budget) {}

    // Called by the table on each frame at rest, with its history's depth (actions that can be
    // undone) and a way to read the position; true when an answer came in.
    bool follow(std::size_t depth, const std::function<Table()>& read, bool check,
                bool waitForWork) {
        if (depth != depth_ || !noted(depth)) {
            depth_ = depth;
            note(depth, read());
            if (check && !checked_[depth]) startCheck(depth);
        } else if (check && !checked_[depth] && !search_.running()) {
            startCheck(depth);
        }
        auto answer = search_.take(waitForWork);
        if (!answer) return false;
        for (const auto& [d, v] : *answer) {
            if (d >= verdicts_.size()) continue;
            verdicts_[d] = v;
            checked_[d] = true;
        }
        return true;
    }

    // The position on the table: won, lost, or not known (not checked, or not yet).
    Verdict now() const { return depth_ < verdicts_.size() ? verdicts_[depth_] : Verdict::Unknown; }
    bool checking() const { return search_.running(); }
    // The deepest position below the current one proven winnable.
    std::optional<std::size_t> lastWinnable() const {
        for (std::size_t d = std::min(depth_, verdicts_.size()); d-- > 0;)
            if (verdicts_[d] == Verdict::Won) return d;
        return std::nullopt;
    }
    // A hint found the position on the table lost: noted, and the positions behind checked.
    void markLost() {
        if (depth_ >= verdicts_.size()) return;
        verdicts_[depth_] = Verdict::Lost;
        checked_[depth_] = true;
        if (!lastWinnable()) lookBack();
    }
    // Checks the noted positions below the current one, newest first, until one is won (at most
    // kLookBack of them: a search each).
    static constexpr std::size_t kLookBack = 30;
    void lookBack() {
        std::vector<std::pair<std::size_t, Table>> back;
        for (std::size_t d = std::min(depth_, tables_.size()); d-- > 0 && back.size() < kLookBack;)
            if (tables_[d] && !checked_[d]) back.emplace_back(d, *tables_[d]);
        if (back.empty()) return;
        search_.start(
            [back = std::move(back), solve = solve_, budget = budget_](std::stop_token stop) {
                Answers out;
                for (const auto& [d, t] : back) {
                    if (stop.stop_requested()) break;
                    const Verdict v = solve(t, {budget, stop});
                    out.emplace_back(d, v);
                    if (v == Verdict::Won) break;
                }
                return out;
            });
    }

  private:
    using Answers = std::vector<std::pair<std::size_t, Verdict>>;
    bool noted(std::size_t d) const { return d < tables_.size() && tables_[d].has_value(); }
    void note(std::size_t d, Table t) {
        if (d >= tables_.size()) {
            tables_.resize(d + 1);
            verdicts_.resize(d + 1, Verdict::Unknown);
            checked_.resize(d + 1, false);
        }
        if (tables_[d] == t) return;  // back where it was: the answer holds
        tables_[d] = std::move(t);
        verdicts_[d] = Verdict::Unknown;
        checked_[d] = false;
    }
    void startCheck(std::size_t d) {
        search_.start([d, t = *tables_[d], solve = solve_, budget = budget_](std::stop_token stop) {
            return Answers{{d, solve(t, {budget, stop})}};
        });
    }

    std::vector<std::optional<Table>> tables_;
    std::vector<Verdict> verdicts_;
    std::vector<bool> checked_;
    std::size_t depth_ = static_cast<std::size_t>(-1);
    BackgroundSearch<Answers> search_;
    Solve solve_;
    std::size_t budget_ = 0;
};

// A table's frame step: once the table is at rest, notes its position (`read()`), checks it
// with the readout on, and shows what is known.
template <class Table, class Read>
void followChances(StillWinnable<Table>& chances, ChancesView& view, engine::Component& table,
                   const KeyTable& keys, Read read) {
    auto* history = table.node().getComponent<UndoHistory>();
    if (!history || !history->atRest()) return;
    view.on = ChancesView::readoutOn(table.tree()->services().prefs());
    chances.follow(history->undoCount(), read, view.on, framesWaitForWork(*table.tree()));
    view.show(chances.now(), chances.checking(), chances.lastWinnable(), keys);
}

template <class Table>
void undoToWinnable(const StillWinnable<Table>& chances, engine::Component& table) {
    auto* history = table.node().getComponent<UndoHistory>();
    if (const auto back = chances.lastWinnable(); history && back) undoBackTo(*history, *back);
}

}  // namespace cards
