#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {

class JsonWriter;

// One node's fields in the tree dump, as the node and its components describe them. The first
// to describe a key keeps it, as getComponent finds the first component of a kind.
class DumpFields {
  public:
    void set(std::string_view key, std::string_view text);
    void set(std::string_view key, const char* text) { set(key, std::string_view(text)); }
    void set(std::string_view key, bool on);
    void set(std::string_view key, double number);
    template <std::integral I>
    requires(!std::same_as<I, bool>) void set(std::string_view key, I number) {
        set(key, static_cast<double>(number));
    }
    void set(std::string_view key, std::initializer_list<double> numbers);
    // As [r,g,b,a].
    void set(std::string_view key, Color color);
    void set(std::string_view key, const std::vector<std::string>& texts);
    void setNull(std::string_view key);

    bool has(std::string_view key) const { return find(key) != nullptr; }
    // The key's value as JSON, or nullptr when nothing described it.
    const std::string* find(std::string_view key) const;
    // Every described key with its JSON, in the order first described.
    const std::vector<std::pair<std::string, std::string>>& all() const { return fields_; }

  private:
    template <class F>
    void put(std::string_view key, F write);

    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine
