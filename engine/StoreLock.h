#pragma once

#include <filesystem>
#include <string>

namespace engine {

// One running program per store: an exclusive lock on "<store>.lock" beside the store's file,
// held for the life of the object. The system lets it go however the process ends, a kill
// included, so a crash never leaves the store locked; programs the process starts do not
// inherit it.
class StoreLock {
  public:
    enum class State {
        Held,           // this process owns the store
        HeldElsewhere,  // another running program does
        Unavailable,    // no lock file could be made (a read-only folder, say): run unlocked
    };

    explicit StoreLock(const std::filesystem::path& store);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    State state() const { return state_; }
    // The lock file, for messages.
    const std::filesystem::path& file() const { return file_; }
    // Why it is Unavailable.
    const std::string& error() const { return error_; }

  private:
    std::filesystem::path file_;
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string error_;
};

}  // namespace engine
