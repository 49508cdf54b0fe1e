#pragma once

#include <cstddef>
#include <vector>

namespace engine {
class Prefs;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace cards {

// The per-mode record rows of a finish screen, by mode index: games won, best score, and the
// mode's picture, made opaque once the mode has a win (a mode without one keeps what the
// design shows).
struct FinishRecordRows {
    const std::vector<engine::ui::Text*>& wins;
    const std::vector<engine::ui::Text*>& best;
    const std::vector<engine::ui::Image*>& pictures;

    // One mode's row; false (and nothing shown) when it has no win.
    bool show(std::size_t mode, int won, int bestScore) const;

    // Every row of modes 0 to `modes` - 1 from `Pref`'s records; the modes that have a win.
    template <class Pref>
    std::vector<int> showAll(const engine::Prefs& prefs, int modes) const {
        std::vector<int> withWins;
        for (int m = 0; m < modes; ++m)
            if (show(static_cast<std::size_t>(m), Pref::getWinMatches(prefs, m),
                     Pref::getMaxPoints(prefs, m)))
                withWins.push_back(m);
        return withWins;
    }
};

// The element at `i`, null when there is none.
template <class T>
T* elementAt(const std::vector<T*>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)]
                                                       : nullptr;
}

}  // namespace cards
