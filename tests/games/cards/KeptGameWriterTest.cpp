// The kept games' writer: whatever the frame hands over, and however quickly, the file ends up
// holding the newest game with both histories whole, also after rows were taken back and
// replaced before the writer got to them; a forgotten game stays forgotten; what is handed
// over before the writer ends is in the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "games/cards/KeptGameWriter.h"

namespace cards::test {
namespace {

namespace fs = std::filesystem;

// A distinct table for each number.
TableState table(int n) {
    TableState s;
    CardState card;
    card.name = "Card" + std::to_string(n);
    s.holders.push_back({{card}});
    s.extra.push_back(std::to_string(n));
    return s;
}

std::vector<TableState> tables(std::initializer_list<int> ns) {
    std::vector<TableState> out;
    for (int n : ns) out.push_back(table(n));
    return out;
}

// One hand-over: the game after it, and the rows of each history unchanged since the last.
struct Step {
    int shown;
    std::vector<TableState> undo, redo;
    std::size_t undoSame, redoSame;
};

struct WriterCase {
    const char* name;
    std::vector<Step> steps;
};
void PrintTo(const WriterCase& c, std::ostream* os) {
    *os << c.name;
}

class KeptGameWriterTest : public ::testing::TestWithParam<WriterCase> {
  protected:
    KeptGameWriterTest() { fs::create_directories(dir); }
    ~KeptGameWriterTest() override { fs::remove_all(dir); }

    const fs::path dir = fs::temp_directory_path() / ("kept-writer-" + std::to_string(getpid()));
    const std::string file = (dir / "saved-game.sqlite").string();
};

void expectKept(KeptGameWriter& writer, const Step& last) {
    const auto kept = writer.read("klondike");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->mode, 2);
    EXPECT_EQ(kept->table, table(last.shown));
    EXPECT_EQ(kept->undo, last.undo);
    EXPECT_EQ(kept->redo, last.redo);
}

TEST_P(KeptGameWriterTest, TheFileHoldsTheNewestGameWithWholeHistories) {
    const auto& steps = GetParam().steps;
    {
        // Each step once flushed, then all of them at once: the writer passes over some.
        KeptGameWriter writer(file);
        for (const Step& s : steps) {
            writer.write("klondike", 2, 1.5, table(s.shown), s.undo, s.redo, s.undoSame,
                         s.redoSame);
            writer.flush();
        }
        expectKept(writer, steps.back());
        writer.forget("klondike");
        for (const Step& s : steps)
            writer.write("klondike", 2, 1.5, table(s.shown), s.undo, s.redo, s.undoSame,
                         s.redoSame);
        expectKept(writer, steps.back());
    }
    KeptGameWriter again(file);
    expectKept(again, steps.back());
}

INSTANTIATE_TEST_SUITE_P(
    Histories, KeptGameWriterTest,
    ::testing::Values(WriterCase{"ActionsInARow",
                                 {{1, {}, {}, 0, 0},
                                  {2, tables({1}), {}, 0, 0},
                                  {3, tables({1, 2}), {}, 1, 0},
                                  {4, tables({1, 2, 3}), {}, 2, 0}}},
                      WriterCase{"UndoThenANewActionReplacesTheTopRow",
                                 {{1, {}, {}, 0, 0},
                                  {2, tables({1}), {}, 0, 0},
                                  {3, tables({1, 2}), {}, 1, 0},
                                  {2, tables({1}), tables({3}), 1, 0},
                                  {5, tables({1, 6}), {}, 1, 0}}},
                      // The table was at rest only after both: the undo was never handed over.
                      WriterCase{"UndoAndANewActionInOneHandOver",
                                 {{1, {}, {}, 0, 0},
                                  {2, tables({1}), {}, 0, 0},
                                  {3, tables({1, 2}), {}, 1, 0},
                                  {5, tables({1, 6}), {}, 1, 0}}},
                      WriterCase{"UndoTwiceAndRedoOnce",
                                 {{1, {}, {}, 0, 0},
                                  {2, tables({1}), {}, 0, 0},
                                  {3, tables({1, 2}), {}, 1, 0},
                                  {2, tables({1}), tables({3}), 1, 0},
                                  {1, {}, tables({3, 2}), 0, 1},
                                  {2, tables({1}), tables({3}), 0, 1}}},
                      WriterCase{"BackToTheDeal",
                                 {{1, {}, {}, 0, 0},
                                  {2, tables({1}), {}, 0, 0},
                                  {3, tables({1, 2}), tables({7}), 1, 0},
                                  {1, {}, {}, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeptGameWriterTest, AGameReadBackGrowsFromTheRowsTheFileHolds) {
    {
        KeptGameWriter writer(file);
        writer.write("spider", 0, 3, table(3), tables({1, 2}), {}, 0, 0);
    }
    KeptGameWriter writer(file);
    const auto kept = writer.read("spider");
    ASSERT_TRUE(kept);
    // As a resumed table hands over its next action: only the new row.
    writer.write("spider", 0, 4, table(4), tables({1, 2, 3}), {}, 2, 0);
    const auto after = writer.read("spider");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->undo, tables({1, 2, 3}));
    EXPECT_EQ(after->table, table(4));
    EXPECT_EQ(after->clock, 4);
}

TEST_F(KeptGameWriterTest, AForgottenGameStaysForgottenUntilItIsWrittenAgain) {
    KeptGameWriter writer(file);
    writer.write("freecell", 0, 1, table(1), {}, {}, 0, 0);
    writer.forget("freecell");
    EXPECT_FALSE(writer.has("freecell"));
    // A new deal after it: its rows are written whole, whatever the old game's were.
    writer.write("freecell", 0, 1, table(9), tables({8}), {}, 5, 0);
    const auto kept = writer.read("freecell");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->undo, tables({8}));
    EXPECT_TRUE(writer.has("freecell"));
}

}  // namespace
}  // namespace cards::test
