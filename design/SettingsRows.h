#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {
class Node;
namespace ui {
class Image;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace design {

// The rows the settings pages share: made first, placed by their lay functions for either
// layout.

inline constexpr engine::Color kSettingsInk = engine::Color::rgb(0xfdfbf5);
inline constexpr float kSettingsRowHeight = 3.4f;
inline constexpr float kSettingsLinkHeight = 2.6f;

// A picture that lets presses through.
engine::ui::Image& settingsPicture(engine::Node& parent, const std::string& name,
                                   const std::string& pic);

// A whole row takes the tap: its caption ("Label", translated under `tag`) on the left, the
// check box on the right.
engine::ui::Toggle& toggleRow(engine::Node& parent, const std::string& name,
                              const std::string& tag);
void layToggleRow(engine::Node& row, engine::Vec3 at, float width);

// A plain row that does one thing when tapped.
void linkButton(engine::Node& parent, const std::string& name, const char* tag,
                std::function<void()> onClick);
void layLinkButton(engine::Node& row, engine::Vec3 at, float width,
                   float height = kSettingsLinkHeight);

// The gold back button "ButtonBack" with its caption; the screen's back key does the same.
engine::Node& backButton(engine::Node& screen, const std::string& scene);
void layBackButton(engine::Node& screen, engine::Vec3 at);

}  // namespace design
