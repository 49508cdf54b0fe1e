/*
 * Keeps one KeptGames component on a child of the persistent root and passes its calls to the
 * writer it holds. The writer is set in of(), right after the component is made; without one the
 * calls do nothing or answer empty, false or zero.
 */
#include "games/cards/KeptGames.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/prefs/Prefs.h"
#include "games/cards/KeptGameWriter.h"

namespace cards {

namespace {

KeptGames* opened(engine::SceneTree& tree) {
    for (engine::Node* n : tree.persistentRoot().children())
        if (auto* kept = n->getComponent<KeptGames>()) return kept;
    return nullptr;
}

}  // namespace

// Looks the store up without opening it, so waiting never creates a file.
void KeptGames::settle(engine::SceneTree& tree) {
    if (KeptGames* kept = opened(tree)) kept->flush();
}

KeptGames& KeptGames::of(engine::SceneTree& tree) {
    if (KeptGames* kept = opened(tree)) return *kept;
    engine::Node& root = tree.persistentRoot();
    auto& kept = root.createChild("KeptGames").addComponent<KeptGames>();
    const auto& prefsFile = tree.services().prefs().filePath();
    // SQLite keeps a database named :memory: in memory alone, so with no preferences file the
    // games end with the connection.
    kept.writer_ = std::make_shared<KeptGameWriter>(
        prefsFile.empty() ? std::string(":memory:")
                          : (prefsFile.parent_path() / kFileName).string());
    return kept;
}

bool KeptGames::has(const std::string& game) const {
    return writer_ && writer_->has(game);
}

std::optional<KeptGame> KeptGames::read(const std::string& game) {
    if (!writer_) return std::nullopt;
    return writer_->read(game);
}

void KeptGames::write(const std::string& game, int mode, double clock, TableState table,
                      const std::vector<TableState>& undo, const std::vector<TableState>& redo,
                      std::size_t undoSame, std::size_t redoSame) {
    if (writer_)
        writer_->write(game, mode, clock, std::move(table), undo, redo, undoSame, redoSame);
}

void KeptGames::forget(const std::string& game) {
    if (writer_) writer_->forget(game);
}

void KeptGames::flush() {
    if (writer_) writer_->flush();
}

bool KeptGames::takeResume(const std::string& game) {
    // The request is cleared once taken, so a second call answers false; a request for another
    // game stays.
    if (resume_ != game) return false;
    resume_.clear();
    return true;
}

std::size_t KeptGames::bytesWritten() const {
    return writer_ ? writer_->bytesWritten() : 0;
}

}  // namespace cards
