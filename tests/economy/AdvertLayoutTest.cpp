// The app's own advertisements: which game each promotes, and the parts a network runs.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "design/AdvertDesign.h"
#include "engine/Node.h"

namespace {

// One screen with the games expected on it, in order; the length of the list sets how many
// advertisements are checked.
struct Promotion {
    const char* screen;
    std::vector<int> games;  // promoted by the 1st, 2nd, ... advertisement
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Promotion; without it a failure would print raw bytes.
void PrintTo(const Promotion& p, std::ostream* os) {
    *os << p.screen;
}

class AdvertisedGame : public ::testing::TestWithParam<Promotion> {};

TEST_P(AdvertisedGame, TakesTurnsAmongTheGamesNotOnScreen) {
    const Promotion& p = GetParam();
    // On MainSceneFreeCell game 1 is left out, so advertisements 0, 1 and 2 promote 0, 2 and 0
    // again: the turn wraps after two games. AdsDemo leaves none out and wraps after three.
    for (int i = 0; i < static_cast<int>(p.games.size()); ++i)
        EXPECT_EQ(design::advertisedGame(p.screen, i), p.games[i]) << "advertisement " << i;
}

// The screen name becomes part of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, AdvertisedGame,
                         ::testing::Values(Promotion{"GameSceneZorarured", {1, 2, 1, 2}},
                                           Promotion{"MainSceneFreeCell", {0, 2, 0}},
                                           Promotion{"FinishGameSceneSpider", {0, 1, 0}},
                                           Promotion{"AdsDemo", {0, 1, 2, 0}}),
                         [](const auto& info) { return std::string(info.param.screen); });

TEST(AdvertLayout, EachFormatCarriesThePartsItsPlayerRuns) {
    engine::Node parent("Stage");
    engine::Node& banner = design::buildAdvert(parent, engine::AdFormat::Banner, 0);
    EXPECT_FLOAT_EQ(banner.size().x, design::kBannerWidth);
    EXPECT_EQ(banner.find("ButtonClose"), nullptr);

    engine::Node& interstitial = design::buildAdvert(parent, engine::AdFormat::Interstitial, 1);
    for (const char* part : {"Backdrop", "ButtonClose", "Countdown"})
        EXPECT_NE(interstitial.find(part), nullptr) << part;
    // The button is there from the start but inactive; the text after the check is what a failure
    // prints.
    EXPECT_FALSE(interstitial.find("ButtonClose")->activeSelf()) << "closable at once";
    // Skipping belongs to the rewarded format, checked below.
    EXPECT_EQ(interstitial.find("ButtonSkip"), nullptr);

    engine::Node& rewarded = design::buildAdvert(parent, engine::AdFormat::Rewarded, 2);
    EXPECT_NE(rewarded.find("ButtonSkip"), nullptr);
}

}  // namespace
