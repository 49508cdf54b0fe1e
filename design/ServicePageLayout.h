#pragma once

// Where the things of a game-service page lie in the layout in use: the title, the line under
// it, the rows and the back button. Upright the rows stand in one column; wide they fill two
// columns, row by row, slightly smaller.
#include <string>

#include "engine/Camera.h"
#include "engine/Math.h"

namespace engine {
class Node;
class SceneTree;
}  // namespace engine

namespace design::page {

// The rows of one page in one layout: the first row's centre, and from one row to the next.
struct RowGrid {
    float firstY;
    float step;
};

// A page's rows in either layout.
struct PageRows {
    RowGrid portrait;
    RowGrid landscape;
};

// Places the page `page` (its rows are the children named `rowPrefix` and a number, in order)
// for the camera's layout.
void lay(engine::Node& page, const std::string& rowPrefix, const PageRows& rows,
         const engine::Camera& camera);

// The relayout of a page named `pageName`: finds it under `root` and lays it again.
void relay(engine::SceneTree& tree, engine::Node& root, const std::string& pageName,
           const std::string& rowPrefix, const PageRows& rows);

}  // namespace design::page
