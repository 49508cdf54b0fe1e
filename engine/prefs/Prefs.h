#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class SqlitePrefs;

// The kind of value a preference key holds.
enum class PrefType { Int, Float, String };

// One stored preference; only the field matching `type` is meaningful.
struct PrefValue {
    PrefType type = PrefType::Int;
    std::int32_t i = 0;
    float f = 0;
    std::string s{};  // braces keep designated initializers free of warnings
};

// "int", "float" or "string": the name used in JSON and in the database file.
const char* prefTypeName(PrefType t);

// Key-value preferences: reads from a cache, every write durable in SQLite when it returns.
class Prefs {
    struct Token {};

  public:
    // Opens (creating if needed) the store at `path`; a damaged file is set aside with a warning.
    // One that cannot be used now (full disk, held lock) is left untouched and this run's values
    // live in memory, starting from what could be read, also with one warning.
    static std::unique_ptr<Prefs> openFile(const std::filesystem::path& path);
    // A store that lives only as long as the object (for tests).
    static std::unique_ptr<Prefs> inMemory();
    // $XDG_DATA_HOME/<appDirName>/prefs.sqlite, else ~/.local/share/<appDirName>/prefs.sqlite.
    static std::filesystem::path defaultPath(std::string_view appDirName);

    // Use the factories above.
    Prefs(Token, std::unique_ptr<SqlitePrefs> db, std::string where,
          std::vector<std::pair<std::string, PrefValue>> rows);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // The int stored under `key`, or `def` if absent or stored with another type.
    std::int32_t getInt(std::string_view key, std::int32_t def = 0) const;
    // The float stored under `key`, or `def` if absent or stored with another type.
    float getFloat(std::string_view key, float def = 0) const;
    // The string stored under `key`, or `def` if absent or stored with another type.
    std::string getString(std::string_view key, std::string_view def = "") const;
    // Stores an int under `key`, replacing any value of any type.
    void setInt(std::string_view key, std::int32_t v);
    // Stores a float under `key`, replacing any value of any type.
    void setFloat(std::string_view key, float v);
    // Stores a string under `key`, replacing any value of any type.
    void setString(std::string_view key, std::string_view v);
    // Stores every value at once: a crash leaves all of them written or none. False, with a
    // warning and nothing changed (also for reads), when they could not be written.
    bool setTogether(const std::vector<std::pair<std::string, PrefValue>>& values);
    // Whether a file was asked for but this run's values live in memory only: what is written
    // now is gone at the next start.
    bool runsFromMemory() const { return runsFromMemory_; }
    // Whether `key` holds a value of any type.
    bool hasKey(std::string_view key) const;
    // Removes `key` if present.
    void deleteKey(std::string_view key);
    // Removes every key.
    void deleteAll();
    // Every entry, sorted by key.
    std::vector<std::pair<std::string, PrefValue>> entries() const;
    // The file the store lives in; empty for a store in memory. Other data of the program's
    // own may sit beside it.
    const std::filesystem::path& filePath() const { return file_; }
    // The whole store as one line of JSON: {"KEY":{"type":"int","value":1},...}, sorted by key.
    std::string toJson() const;

  private:
    const PrefValue* find(std::string_view key, PrefType type) const;
    void store(std::string_view key, PrefValue v);
    void reportWriteFailure(const std::string& what) const;

    std::unique_ptr<SqlitePrefs> db_;
    std::string where_;  // for messages
    std::filesystem::path file_;
    std::map<std::string, PrefValue, std::less<>> cache_;
    bool runsFromMemory_ = false;
    mutable bool writeFailureReported_ = false;
};

}  // namespace engine
