/*
 * Writes scene nodes as JSON for scripts: a fixed run of keys, then the extra fields that
 * components supplied. describe() gathers a node's fields and writeNode() puts them in order.
 * dumpNode() writes one such object, while dumpTree() puts a flat array of them beside the active
 * screen and the time.
 */
#include "engine/TreeDump.h"

#include <array>
#include <string_view>

#include "engine/DumpFields.h"
#include "engine/Json.h"
#include "engine/SceneTree.h"

namespace engine {

namespace {
// Scripts read these keys in this order; keys that components add come after them.
constexpr std::array<std::string_view, 14> kKnownKeys = {
    "path", "name",    "tag",  "active", "visible",      "world", "rotation",
    "size", "picture", "tint", "text",   "interactable", "on",    "components"};

bool isKnown(std::string_view key) {
    for (std::string_view k : kKnownKeys)
        if (k == key) return true;
    return false;
}

DumpFields describe(const Node& n) {
    DumpFields f;
    // The node's own fields come first, so no component can replace them.
    f.set("path", SceneTree::pathOf(n));
    f.set("name", n.name());
    f.set("tag", n.tag());
    f.set("active", n.activeSelf());
    f.set("visible", n.activeInHierarchy());
    const Vec3 p = n.position();
    f.set("world", {p.x, p.y, p.z});
    f.set("rotation", static_cast<double>(n.worldRotationY()));
    const Vec3 s = n.worldScale();
    // The size after world scaling: a width of 100 at scale 0.5 is written as 50.
    f.set("size", {n.size().x * s.x, n.size().y * s.y});
    std::vector<std::string> classes;
    for (auto& c : n.components()) classes.push_back(c->className());
    f.set("components", classes);
    for (auto& c : n.components()) c->describe(f);
    // What no component described.
    f.setNull("picture");
    // The first value set for a key stands, so these defaults must follow the components: a tint
    // from a component is kept, and white fills in otherwise.
    f.set("tint", Color::white());
    f.setNull("text");
    f.setNull("interactable");
    f.setNull("on");
    return f;
}

void writeNode(JsonWriter& json, const Node& n) {
    const DumpFields f = describe(n);
    json.beginObject();
    // The result of find() is dereferenced untested, so a key added to kKnownKeys also needs a
    // value or a null in describe().
    for (std::string_view k : kKnownKeys) json.key(k).raw(*f.find(k));
    for (const auto& [k, v] : f.all())
        if (!isKnown(k)) json.key(k).raw(v);
    json.endObject();
}
}  // namespace

std::string dumpNode(const Node& node) {
    JsonWriter json(JsonFloats::SixDigits);
    writeNode(json, node);
    return json.take();
}

std::string dumpTree(const SceneTree& tree) {
    JsonWriter json(JsonFloats::SixDigits);
    json.beginObject().key("screen").value(tree.activeScreen());
    json.key("time").value(tree.time());
    json.key("nodes").beginArray();
    tree.forEachInDrawOrder([&](Node& n) { writeNode(json, n); }, false);
    json.endArray().endObject();
    return json.take();
}

}  // namespace engine
