#include "games/cards/KeptGameWriter.h"

#include <algorithm>
#include <chrono>

#include "engine/Diagnostics.h"

namespace cards {

namespace {
// How long the writer waits for the next game before it ends: a game played on keeps one
// thread, a game at rest none.
constexpr std::chrono::milliseconds kLinger{500};
}  // namespace

KeptGameWriter::KeptGameWriter(const std::string& file) : store_(file) {}

KeptGameWriter::~KeptGameWriter() {
    thread_.request_stop();
    if (thread_.joinable()) thread_.join();
}

void KeptGameWriter::startWriter() {
    if (running_) return;
    // One that ended has let go of the lock for good: joining it cannot wait on us.
    if (thread_.joinable()) thread_.join();
    running_ = true;
    thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
}

void KeptGameWriter::run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait_for(lock, stop, kLinger, [this] { return !jobs_.empty(); });
        // Asked to stop, it still writes what is left: the last table before the program ends.
        if (jobs_.empty()) {
            running_ = false;
            return;
        }
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        KeptWrite w;
        const bool write = takeJob(job, w);
        busy_ = true;
        lock.unlock();
        bool ok = true;
        if (write)
            ok = store_.write(w);
        else if (job.forget)
            store_.forget(job.game);
        lock.lock();
        busy_ = false;
        if (auto it = due_.find(job.game); !ok && it != due_.end()) {
            // The rows a later write would add to are not in the file: the next hand-over
            // gives them all again.
            it->second.lost = true;
            it->second.queued = false;
            std::erase_if(jobs_, [&](const Job& j) { return j.game == job.game && !j.forget; });
        }
        if (jobs_.empty()) idle_.notify_all();
    }
}

bool KeptGameWriter::takeJob(const Job& job, KeptWrite& out) {
    if (job.forget) return false;
    auto it = due_.find(job.game);
    if (it == due_.end() || !it->second.queued) return false;
    KeptWrite& next = it->second.next;
    it->second.queued = false;
    out.game = next.game;
    out.mode = next.mode;
    out.clock = next.clock;
    out.table = next.table;
    out.fresh = next.fresh;
    for (int kind = 0; kind < 2; ++kind) {
        out.from[kind] = next.from[kind];
        out.rows[kind] = std::move(next.rows[kind]);
        next.rows[kind].clear();
        // Once this write lands, the file holds every row handed over so far.
        next.from[kind] += out.rows[kind].size();
    }
    next.fresh = false;
    return true;
}

void KeptGameWriter::write(const std::string& game, int mode, double clock, TableState table,
                           const std::vector<TableState>& undo, const std::vector<TableState>& redo,
                           std::size_t undoSame, std::size_t redoSame) {
    auto shown = std::make_shared<const TableState>(std::move(table));
    {
        const std::lock_guard lock(mutex_);
        auto [it, added] = due_.try_emplace(game);
        Due& d = it->second;
        KeptWrite& w = d.next;
        if (added || d.lost) {
            w = KeptWrite{};
            w.game = game;
            d.lost = false;
        }
        w.mode = mode;
        w.clock = clock;
        w.table = std::move(shown);
        const std::vector<TableState>* lists[2] = {&undo, &redo};
        const std::size_t same[2] = {undoSame, redoSame};
        for (int kind = 0; kind < 2; ++kind) {
            const auto& list = *lists[kind];
            auto& rows = w.rows[kind];
            // Rows before `keep` stand as the file, or the write still due, has them.
            const std::size_t keep =
                std::min({same[kind], list.size(), w.from[kind] + rows.size()});
            if (keep < w.from[kind]) {
                w.from[kind] = keep;
                rows.clear();
            } else {
                rows.resize(keep - w.from[kind]);
            }
            rows.insert(rows.end(), list.begin() + static_cast<std::ptrdiff_t>(keep), list.end());
        }
        if (!d.queued) {
            d.queued = true;
            jobs_.push_back({game, false});
        }
        startWriter();
    }
    wake_.notify_one();
}

void KeptGameWriter::forget(const std::string& game) {
    {
        const std::lock_guard lock(mutex_);
        due_.erase(game);
        std::erase_if(jobs_, [&](const Job& j) { return j.game == game && !j.forget; });
        jobs_.push_back({game, true});
        startWriter();
    }
    wake_.notify_one();
}

void KeptGameWriter::waitIdle(std::unique_lock<std::mutex>& lock) {
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void KeptGameWriter::flush() {
    std::unique_lock lock(mutex_);
    waitIdle(lock);
}

bool KeptGameWriter::has(const std::string& game) {
    std::unique_lock lock(mutex_);
    waitIdle(lock);
    return store_.has(game);
}

std::optional<KeptGame> KeptGameWriter::read(const std::string& game) {
    std::unique_lock lock(mutex_);
    waitIdle(lock);
    bool damaged = false;
    auto kept = store_.read(game, damaged);
    if (damaged) {
        engine::diagnostic("saved game: the kept " + game +
                           " game was written by another version or is damaged; dealing anew");
        store_.forget(game);
    }
    due_.erase(game);
    if (kept) {
        // The file holds these rows as they are: later writes add to them.
        KeptWrite& w = due_[game].next;
        w.game = game;
        w.fresh = false;
        w.from[0] = kept->undo.size();
        w.from[1] = kept->redo.size();
    }
    return kept;
}

std::size_t KeptGameWriter::bytesWritten() {
    std::unique_lock lock(mutex_);
    waitIdle(lock);
    return store_.bytes();
}

}  // namespace cards
