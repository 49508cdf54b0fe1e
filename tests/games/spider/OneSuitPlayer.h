#pragma once

// A player of one-suit games that acts only through script commands, so that every game it
// plays is also a script that replays it: taps on runs that uncover a card, empty a pile or
// join a longer run, and the stock when nothing else helps.
#include <string>
#include <vector>

namespace engine {
class HeadlessScreen;
}
namespace tools {
class AppContext;
}

namespace spider {
class CanvasGameSpider;
}

namespace spider::test {

class OneSuitPlayer {
  public:
    OneSuitPlayer(tools::AppContext& app, engine::HeadlessScreen& screen);

    // Goes from the main menu to a one-suit table and waits for the end of the deal.
    void open();
    // Plays until the game is won or no helpful tap is left; true when it was won: the suits
    // are gone, the clock has stopped, and the finish screen follows.
    bool play(int maxGestures = 1000);
    // Every line run so far.
    const std::vector<std::string>& script() const { return script_; }

  private:
    // Runs one script line; throws std::runtime_error when the runner refuses it.
    void run(const std::string& line);
    // Waits in whole frames until nothing moves and the table runs no task.
    void settle(double limit = 10);
    CanvasGameSpider& game() const;
    bool won() const;
    // The path of the card whose tap helps most; "" when none does.
    std::string bestTap() const;

    tools::AppContext& app_;
    engine::HeadlessScreen& screen_;
    std::vector<std::string> script_;
};

}  // namespace spider::test
