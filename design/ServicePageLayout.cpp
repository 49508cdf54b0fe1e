#include "design/ServicePageLayout.h"

#include <cctype>
#include <vector>

#include "design/ServicePageParts.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"

namespace design::page {

namespace {
// A wide page's two columns of rows, each row shrunk to leave a gap between them.
constexpr float kColumnX = 10.0f;
constexpr float kWideRowScale = 0.93f;

bool isRow(const engine::Node& n, const std::string& prefix) {
    const std::string& name = n.name();
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           std::isdigit(static_cast<unsigned char>(name[prefix.size()]));
}

void put(engine::Node* n, engine::Vec3 at) {
    if (n) n->setLocalPosition(at);
}
}  // namespace

void lay(engine::Node& page, const std::string& rowPrefix, const PageRows& rows,
         const engine::Camera& camera) {
    const engine::Vec2 world = camera.worldSize();
    const bool wide = camera.layout() == engine::Layout::Landscape;
    const float top = world.y / 2;
    page.setSize(world);
    page.find("Background")->setSize(world);
    // Wide, the title and the back button keep closer to the edges: the height is short.
    put(page.find("TextTitle"), {0, top - (wide ? 2.6f : 3.4f), 0});
    // The line under the title: the player's name, or the leaderboard's title.
    for (const char* line : {"TextPlayer", "TextBoard"})
        put(page.find(line), {0, top - (wide ? 4.6f : 5.6f), 0});
    put(page.find("TextEmpty"), {0, wide ? 0.0f : 6.0f, 0});
    // The back button stays clear of the banner at the foot: above it upright, beside it wide.
    put(page.find("ButtonBack"),
        wide ? engine::Vec3{-15.0f, -top + 1.7f, 0} : engine::Vec3{0, -top + 4.7f, 0});

    std::vector<engine::Node*> found;
    for (engine::Node* n : page.children())
        if (isRow(*n, rowPrefix)) found.push_back(n);
    const RowGrid& grid = wide ? rows.landscape : rows.portrait;
    // Wide, the first half of the rows fills the left column and the rest the right one.
    const std::size_t perColumn = wide ? (found.size() + 1) / 2 : found.size();
    for (std::size_t i = 0; i < found.size(); ++i) {
        const bool right = wide && i >= perColumn;
        const std::size_t k = right ? i - perColumn : i;
        const float x = !wide ? 0 : right ? kColumnX : -kColumnX;
        found[i]->setLocalPosition({x, grid.firstY - static_cast<float>(k) * grid.step, 0});
        const float s = wide ? kWideRowScale : 1;
        found[i]->setLocalScale({s, s, 1});
    }
}

void relay(engine::SceneTree& tree, engine::Node& root, const std::string& pageName,
           const std::string& rowPrefix, const PageRows& rows) {
    if (engine::Node* page = root.find(pageName)) lay(*page, rowPrefix, rows, tree.camera());
}

}  // namespace design::page
