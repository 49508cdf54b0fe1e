/*
 * Loads a whole SQLite preference store into a sorted map when opened, answers reads from that
 * map, and sends each write to the database before the map. Single writes and deletes change the
 * map even when the database refuses them, so the run goes on with the new state; setTogether()
 * changes it only after its transaction has committed. When the file cannot be used, the same
 * object works over an in-memory database. Nothing here locks the map, so callers must not use one
 * object from several threads at once.
 */
#include "engine/prefs/Prefs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/Diagnostics.h"
#include "engine/Json.h"
#include "engine/SqliteFile.h"
#include "engine/prefs/SqlitePrefs.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

void warn(const std::string& line) {
    diagnostic("prefs: " + line);
}

// Takes a non-empty HOME first, then the user's entry in the password database, and the current
// directory as a last resort.
fs::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system names no limit, and the fixed size is used then.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, so found must be checked too. The
    // directory text lives in buffer; the returned path copies it before the buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return fs::current_path();
}

}  // namespace

const char* prefTypeName(PrefType t) {
    switch (t) {
        case PrefType::Int:
            return "int";
        case PrefType::Float:
            return "float";
        case PrefType::String:
            return "string";
    }
    // Reached only by a value outside the enum.
    return "";
}

Prefs::Prefs(Token, std::unique_ptr<SqlitePrefs> db, std::string where,
             std::vector<std::pair<std::string, PrefValue>> rows)
    : db_(std::move(db)), where_(std::move(where)) {
    for (auto& [key, value] : rows) cache_.insert_or_assign(std::move(key), std::move(value));
}

Prefs::~Prefs() = default;

// Tries the file, then a fresh file in its place if the old one was damaged and could be moved,
// then memory. It throws only if even the in-memory database cannot be opened, apart from errors
// such as running out of memory.
std::unique_ptr<Prefs> Prefs::openFile(const fs::path& path) {
    std::error_code ec;
    // A failure here shows up as a failure to open, reported below.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);

    auto opened = SqlitePrefs::open(path.string());
    if (opened.store) {
        auto prefs = std::make_unique<Prefs>(Token{}, std::move(opened.store), path.string(),
                                             std::move(opened.rows));
        // Set only on stores backed by the file, so filePath() stays empty for the in-memory
        // fallback.
        prefs->file_ = path;
        return prefs;
    }
    std::string why = opened.error;
    // Only a broken file is set aside: a full disk, a lock held elsewhere or too few descriptors
    // pass, and the player's coins must still be there when they have.
    if (opened.fault == SqliteFault::Damaged) {
        if (const auto aside = setAside(path)) {
            warn(path.string() + " is damaged (" + why + "); moved it to " + aside->string() +
                 " and starting with defaults");
            opened = SqlitePrefs::open(path.string());
            if (opened.store) {
                auto prefs = std::make_unique<Prefs>(Token{}, std::move(opened.store),
                                                     path.string(), std::move(opened.rows));
                prefs->file_ = path;
                return prefs;
            }
            // The warning below must name the second failure, and the fallback must start empty,
            // as the defaults just announced.
            why = opened.error;
            opened.rows.clear();
        }
    }
    // Keep the program running: this run's preferences then last only until it ends, starting
    // from what could be read.
    warn("cannot use " + path.string() + " (" + why +
         "); keeping preferences in memory only for this run, the file is left as it is");
    auto memory = SqlitePrefs::open(":memory:");
    if (!memory.store) throw std::runtime_error("prefs: no in-memory database: " + memory.error);
    // The rows read from the file fill only the cache, not the in-memory database. That is enough
    // because getters, entries() and toJson() read the cache alone.
    auto fallback =
        std::make_unique<Prefs>(Token{}, std::move(memory.store),
                                path.string() + " (in memory only)", std::move(opened.rows));
    fallback->runsFromMemory_ = true;
    return fallback;
}

// runsFromMemory() stays false here, since no file was asked for.
std::unique_ptr<Prefs> Prefs::inMemory() {
    auto opened = SqlitePrefs::open(":memory:");
    if (!opened.store) throw std::runtime_error("prefs: no in-memory database: " + opened.error);
    return std::make_unique<Prefs>(Token{}, std::move(opened.store),
                                   ":memory:", std::move(opened.rows));
}

// With XDG_DATA_HOME=/data and appDirName "game" the result is /data/game/prefs.sqlite. appDirName
// must be relative, because operator/ drops the base in front of an absolute path.
fs::path Prefs::defaultPath(std::string_view appDirName) {
    fs::path base;
    // Relative values are invalid for XDG base directories and are ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME");
        xdg != nullptr && *xdg != '\0' && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        base = homeDirectory() / ".local" / "share";
    }
    return base / appDirName / "prefs.sqlite";
}

// A type mismatch counts as absent: getFloat() on a key holding the int 3 returns its default, not
// 3.0. The pointer leads into the cache and ends with the entry, so the getters copy from it at
// once.
const PrefValue* Prefs::find(std::string_view key, PrefType type) const {
    const auto it = cache_.find(key);
    return it != cache_.end() && it->second.type == type ? &it->second : nullptr;
}

std::int32_t Prefs::getInt(std::string_view key, std::int32_t def) const {
    const PrefValue* v = find(key, PrefType::Int);
    return v != nullptr ? v->i : def;
}

float Prefs::getFloat(std::string_view key, float def) const {
    const PrefValue* v = find(key, PrefType::Float);
    return v != nullptr ? v->f : def;
}

std::string Prefs::getString(std::string_view key, std::string_view def) const {
    const PrefValue* v = find(key, PrefType::String);
    return v != nullptr ? v->s : std::string(def);
}

void Prefs::setInt(std::string_view key, std::int32_t v) {
    store(key, PrefValue{.type = PrefType::Int, .i = v});
}

void Prefs::setFloat(std::string_view key, float v) {
    store(key, PrefValue{.type = PrefType::Float, .f = v});
}

void Prefs::setString(std::string_view key, std::string_view v) {
    store(key, PrefValue{.type = PrefType::String, .s = std::string(v)});
}

bool Prefs::setTogether(const std::vector<std::pair<std::string, PrefValue>>& values) {
    // Unlike a single value, these stay unwritten in the cache too: they belong together, and a
    // later write of one of them must not make half of them durable.
    if (!db_->upsertAll(values)) {
        reportWriteFailure("save " + std::to_string(values.size()) + " keys");
        return false;
    }
    // Applied in the order upsertAll() wrote them, so for a repeated key the last value wins in
    // both places.
    for (const auto& [key, value] : values) cache_.insert_or_assign(key, value);
    return true;
}

bool Prefs::hasKey(std::string_view key) const {
    return cache_.find(key) != cache_.end();
}

void Prefs::deleteKey(std::string_view key) {
    // If the database delete fails, the key is still gone for this run but can come back at the
    // next start.
    if (!db_->erase(key)) reportWriteFailure("delete " + jsonQuoted(key));
    if (const auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);
}

void Prefs::deleteAll() {
    if (!db_->eraseAll()) reportWriteFailure("delete all keys");
    cache_.clear();
}

// A copy, so later writes do not change a list already handed out; the map's order gives the
// sorting.
std::vector<std::pair<std::string, PrefValue>> Prefs::entries() const {
    return {cache_.begin(), cache_.end()};
}

std::string Prefs::toJson() const {
    JsonWriter json;
    json.beginObject();
    for (const auto& [key, value] : cache_) {
        json.key(key).beginObject().key("type").value(prefTypeName(value.type)).key("value");
        switch (value.type) {
            case PrefType::Int:
                json.value(value.i);
                break;
            case PrefType::Float:
                json.value(value.f);
                break;
            case PrefType::String:
                json.value(value.s);
                break;
        }
        json.endObject();
    }
    json.endObject();
    return json.take();
}

void Prefs::store(std::string_view key, PrefValue v) {
    // Write first: on failure the value still serves reads for the rest of the run.
    if (!db_->upsert(key, v)) reportWriteFailure("save " + jsonQuoted(key));
    // Searching by view builds a std::string only for a new key. An existing entry is replaced
    // whole, its type included, so no field of the old value remains.
    if (const auto it = cache_.find(key); it != cache_.end()) {
        it->second = std::move(v);
    } else {
        cache_.emplace(std::string(key), std::move(v));
    }
}

void Prefs::reportWriteFailure(const std::string& what) const {
    // A full disk fails every write: once is enough to say so.
    if (std::exchange(writeFailureReported_, true)) return;
    warn("could not " + what + " in " + where_ + ": " + db_->lastError() +
         " (later failures of this run are not reported)");
}

}  // namespace engine
