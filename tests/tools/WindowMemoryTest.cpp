// The window's last place kept in the preference store.
#include "tools/WindowMemory.h"

#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"

namespace tools {
namespace {

TEST(WindowMemory, GivesBackWhatWasSavedUnderItsOwnKeys) {
    auto prefs = engine::Prefs::inMemory();
    EXPECT_FALSE(WindowMemory::load(*prefs)) << "nothing before the first close";
    // The negative x must survive: a window may stand partly beyond the screen's left edge.
    WindowMemory::save(*prefs, {{-20, 35, 600, 1000}, true});
    const auto place = WindowMemory::load(*prefs);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->rect, (engine::WindowRect{-20, 35, 600, 1000}));
    EXPECT_TRUE(place->maximized);
    EXPECT_EQ(prefs->getInt("window_width"), 600);
    EXPECT_EQ(prefs->getInt("window_maximized"), 1);
}

TEST(WindowMemory, AnIncompleteRecordOrAWindowWithoutSizeIsNoPlace) {
    auto prefs = engine::Prefs::inMemory();
    // A rectangle without size writes no key at all, not even the maximised flag.
    WindowMemory::save(*prefs, {{0, 0, 0, 0}, true});
    EXPECT_TRUE(prefs->entries().empty()) << "never shown unmaximised: nothing to keep";
    WindowMemory::save(*prefs, {{10, 20, 800, 600}, false});
    // One missing key is enough to reject a record that was complete, so no place is put together
    // from the remaining three numbers.
    prefs->deleteKey("window_y");
    EXPECT_FALSE(WindowMemory::load(*prefs));
}

}  // namespace
}  // namespace tools
