#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The bytes of a data file the program ships or a person edits, or nullopt with `why`: it is
// missing, no regular file (a folder, a FIFO, a device: never waited on), larger than
// `maxBytes` or unreadable.
std::optional<std::string> readDataFile(const std::filesystem::path& file, std::size_t maxBytes,
                                        std::string& why);

}  // namespace engine
