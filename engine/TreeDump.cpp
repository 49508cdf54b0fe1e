#include "engine/TreeDump.h"

#include "engine/Json.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {
void appendNumbers(std::string& out, std::initializer_list<double> values) {
    out += '[';
    bool first = true;
    for (double v : values) {
        if (!first) out += ',';
        first = false;
        appendJsonNumber(out, v);
    }
    out += ']';
}

void appendNode(std::string& out, const Node& n) {
    out += "{\"path\":";
    appendJsonString(out, SceneTree::pathOf(n));
    out += ",\"name\":";
    appendJsonString(out, n.name());
    out += ",\"tag\":";
    appendJsonString(out, n.tag());
    out += ",\"active\":";
    out += n.activeSelf() ? "true" : "false";
    out += ",\"visible\":";
    out += n.activeInHierarchy() ? "true" : "false";
    const Vec3 p = n.position();
    out += ",\"world\":";
    appendNumbers(out, {p.x, p.y, p.z});
    out += ",\"rotation\":";
    appendJsonNumber(out, n.worldRotationY());
    const Vec3 s = n.worldScale();
    out += ",\"size\":";
    appendNumbers(out, {n.size().x * s.x, n.size().y * s.y});

    const auto* image = n.getComponent<ui::Image>();
    const auto* text = n.getComponent<ui::Text>();
    out += ",\"picture\":";
    if (image && image->enabled() && !image->picture().empty())
        appendJsonString(out, image->picture());
    else
        out += "null";
    const Color tint = image ? image->tint() : text ? text->color() : Color::white();
    out += ",\"tint\":";
    appendNumbers(out, {tint.r, tint.g, tint.b, tint.a});
    out += ",\"text\":";
    if (text)
        appendJsonString(out, text->text());
    else
        out += "null";
    out += ",\"interactable\":";
    const auto* button = n.getComponent<ui::Button>();
    out += button ? (button->interactable() ? "true" : "false") : "null";
    out += ",\"on\":";
    const auto* toggle = n.getComponent<ui::Toggle>();
    out += toggle ? (toggle->isOn() ? "true" : "false") : "null";
    out += ",\"components\":[";
    bool first = true;
    for (auto& c : n.components()) {
        if (!first) out += ',';
        first = false;
        appendJsonString(out, c->className());
    }
    out += "]}";
}
}  // namespace

std::string dumpNode(const Node& node) {
    std::string out;
    appendNode(out, node);
    return out;
}

std::string dumpTree(const SceneTree& tree) {
    std::string out = "{\"screen\":";
    appendJsonString(out, tree.activeScreen());
    out += ",\"time\":";
    appendJsonNumber(out, tree.time());
    out += ",\"nodes\":[";
    bool first = true;
    tree.forEachInDrawOrder(
        [&](Node& n) {
            if (!first) out += ',';
            first = false;
            appendNode(out, n);
        },
        false);
    out += "]}";
    return out;
}

}  // namespace engine
