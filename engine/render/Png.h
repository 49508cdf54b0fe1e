#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Pixels.h"

namespace engine {

// Writes the image as 8-bit RGBA PNG; on failure returns false and, if given, fills `error`.
bool savePng(const Image& img, const std::filesystem::path& path, std::string* error = nullptr);

// Reads any PNG (palette, grey, 16-bit, interlaced) as ARGB; nullopt if unreadable or not a PNG.
std::optional<Image> loadPng(const std::filesystem::path& path);

}  // namespace engine
