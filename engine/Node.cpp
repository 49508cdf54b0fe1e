/*
 * Keeps a hierarchy in which a parent owns its children, while parent_ and tree_ are plain back
 * pointers that must be kept in step with each move. World position, scale and rotation are not
 * stored but worked out from the ancestors on each call. Adding, moving, switching or destroying a
 * node inside a tree first changes links and flags, then raises revision_ and calls refresh, so
 * the tree sees the finished state. What is removed there goes to the tree's retire.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/SceneTree.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Rotates a point about the vertical (y) axis.
Vec3 rotateY(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}
}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

// The walk must reach the root: a chain that ends at any other parentless node counts as inactive
// even when each flag is on.
bool Node::activeInHierarchy() const {
    if (destroyed_ || !tree_) return false;
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->active_) return false;
        if (n->isRoot_) return true;
    }
    return false;
}

void Node::setActive(bool on) {
    if (active_ == on) return;
    active_ = on;
    if (tree_) {
        ++tree_->revision_;
        tree_->refresh(*this);
    }
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

Node& Node::addChild(std::unique_ptr<Node> child) {
    if (!child) throw std::invalid_argument("addChild: null node");
    // A node with a parent is already owned by that parent's list; taking it here would give it
    // two owners.
    if (child->parent_) throw std::logic_error("addChild: node already has a parent");
    Node& ref = *child;
    ref.parent_ = this;
    children_.push_back(std::move(child));
    ref.setTreeRecursive(tree_);
    if (tree_) {
        ++tree_->revision_;
        tree_->refresh(ref);
    }
    return ref;
}

Node& Node::createChild(std::string name) {
    return addChild(std::make_unique<Node>(std::move(name)));
}

// Ownership leaves the slot before erase, which would otherwise delete this node. tree_ stays as
// it was: destroy() still needs it, and setParent sets it anew.
std::unique_ptr<Node> Node::detachFromParent() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void Node::setTreeRecursive(SceneTree* tree) {
    tree_ = tree;
    for (auto& c : children_) c->setTreeRecursive(tree);
}

void Node::setParent(Node* newParent, bool keepWorldPosition) {
    if (isRoot_) throw std::logic_error("setParent: a root has no parent");
    if (!newParent) {
        if (!tree_) throw std::logic_error("setParent(null): node is not in a tree");
        newParent = &tree_->root();
    }
    if (newParent == this || newParent->isDescendantOf(*this))
        throw std::logic_error("setParent: a node cannot go under itself");
    if (newParent->tree_ != tree_ && tree_ && newParent->tree_)
        throw std::logic_error("setParent: nodes of different trees");
    // The same parent again is no move: the node keeps its place among its siblings.
    if (newParent == parent_) return;
    // Read before the node is detached, because these values depend on the old ancestors.
    const Vec3 worldPos = position();
    const Vec3 worldScl = worldScale();
    const float worldRot = worldRotationY();

    std::unique_ptr<Node> self = parent_ ? detachFromParent() : nullptr;
    if (!self) throw std::logic_error("setParent: only a child node can move");
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
    SceneTree* tree = newParent->tree_;
    setTreeRecursive(tree);

    // Local values are solved against the new parent: world scale 2 under a parent of scale 4
    // gives 0.5, and world turn 90 under 30 gives 60. Where the parent's scale is 0 there is
    // nothing to divide by, so the world scale is stored as it is.
    if (keepWorldPosition) {
        const Vec3 ps = newParent->worldScale();
        setRotationY(worldRot - newParent->worldRotationY());
        setLocalScale({ps.x != 0 ? worldScl.x / ps.x : worldScl.x,
                       ps.y != 0 ? worldScl.y / ps.y : worldScl.y,
                       ps.z != 0 ? worldScl.z / ps.z : worldScl.z});
        setPosition(worldPos);
    }
    if (tree) {
        ++tree->revision_;
        tree->refresh(*this);
    }
}

void Node::setAsLastSibling() {
    setSiblingIndex(parent_ ? parent_->children_.size() - 1 : 0);
}

// The index counts places after the node is taken out: in A, B, C, moving A to 1 gives B, A, C.
// Too large an index means last.
void Node::setSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    if (tree_) ++tree_->revision_;
}

std::size_t Node::siblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

// Each step takes the first child with the name and never goes back to try a namesake, so a path
// that exists only under a second "A" is not found. An empty path returns this node.
Node* Node::find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Node* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Node*>(cur);
}

bool Node::isDescendantOf(const Node& ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == &ancestor) return true;
    return false;
}

// Scales the local offset, turns it, then adds the parent's position: local (1, 0, 0) under a
// parent at (10, 0, 0), scale 2, turned 90, stands at about (10, 0, -2).
Vec3 Node::position() const {
    if (!parent_) return localPosition_;
    const Vec3 ps = parent_->worldScale();
    const Vec3 scaled{localPosition_.x * ps.x, localPosition_.y * ps.y, localPosition_.z * ps.z};
    return parent_->position() + rotateY(scaled, parent_->worldRotationY());
}

void Node::setPosition(Vec3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    localPosition_ = parent_->childLocalAt(world);
}

// Undoes position() in reverse order: subtract, turn back, divide. An axis of scale 0 is left
// undivided.
Vec3 Node::childLocalAt(Vec3 world) const {
    const Vec3 ps = worldScale();
    const Vec3 v = rotateY(world - position(), -worldRotationY());
    return {ps.x != 0 ? v.x / ps.x : v.x, ps.y != 0 ? v.y / ps.y : v.y,
            ps.z != 0 ? v.z / ps.z : v.z};
}

Vec3 Node::worldScale() const {
    Vec3 s = localScale_;
    for (const Node* n = parent_; n; n = n->parent_)
        s = {s.x * n->localScale_.x, s.y * n->localScale_.y, s.z * n->localScale_.z};
    return s;
}

float Node::worldRotationY() const {
    float r = rotationY_;
    for (const Node* n = parent_; n; n = n->parent_) r += n->rotationY_;
    return r;
}

Rect Node::worldRect() const {
    const Vec3 p = position();
    const Vec3 s = worldScale();
    // Width shrinks with the cosine of the turn: at 60 degrees a width of 100 becomes 50, at 180
    // it is full again.
    const float turn = std::abs(std::cos(worldRotationY() * kDegToRad));
    const float w = size_.x * std::abs(s.x) * turn, h = size_.y * std::abs(s.y);
    return {p.x - w / 2, p.y - h / 2, w, h};
}

Component& Node::attachComponent(std::unique_ptr<Component> c) {
    if (!c) throw std::invalid_argument("attachComponent: null component");
    c->node_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    if (tree_) {
        ++tree_->revision_;
        tree_->refreshComponent(ref);
    }
    return ref;
}

void Node::removeComponent(Component& c) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](auto& p) { return p.get() == &c; });
    if (it == components_.end()) return;
    // The flag is set and the slot erased before the tree is told, while `owned` keeps `c` valid
    // for that call. Outside a tree the component is freed on return.
    c.removed_ = true;
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    if (tree_) {
        ++tree_->revision_;
        tree_->refreshComponent(c);
        tree_->retire(std::move(owned));
    } else {
        owned->stopTasks();
    }
}

// Works in two passes because a component may refer to a node that is copied after it, so the map
// must be full before remapping.
std::unique_ptr<Node> Node::clone() const {
    NodeMap map;
    std::unique_ptr<Node> copy = cloneInto(map);
    // References are remapped once the whole copy exists.
    std::vector<Node*> stack{copy.get()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        for (auto& c : n->components_) c->remapReferences(map);
        for (auto& ch : n->children_) stack.push_back(ch.get());
    }
    return copy;
}

// Components keep their order because NodeMap::component pairs them by index. Links are set
// directly, without addChild or attachComponent, as the copy has no tree to notify. isRoot_ is not
// copied, so the copy of a root is an ordinary node.
std::unique_ptr<Node> Node::cloneInto(NodeMap& map) const {
    auto copy = std::make_unique<Node>(name_);
    map.add(this, copy.get());
    copy->tag_ = tag_;
    copy->active_ = active_;
    copy->localPosition_ = localPosition_;
    copy->localScale_ = localScale_;
    copy->rotationY_ = rotationY_;
    copy->size_ = size_;
    for (auto& c : components_) {
        std::unique_ptr<Component> cc = c->clone();
        cc->node_ = copy.get();
        copy->components_.push_back(std::move(cc));
    }
    for (auto& ch : children_) {
        std::unique_ptr<Node> cc = ch->cloneInto(map);
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

// Marks the whole subtree before refresh, so activeInHierarchy is already false for each node in
// it. `self` keeps the node alive until retire takes it; a child outside a tree is freed when this
// returns. Calls on a root do nothing.
void Node::destroy() {
    if (destroyed_ || isRoot_) return;
    std::unique_ptr<Node> self = detachFromParent();
    std::vector<Node*> stack{this};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        n->destroyed_ = true;
        for (auto& ch : n->children_) stack.push_back(ch.get());
    }
    if (tree_) {
        SceneTree* tree = tree_;
        ++tree->revision_;
        tree->refresh(*this);
        if (self) tree->retire(std::move(self));
    }
    // A parentless node outside a tree is owned by whoever holds it; nothing more to do.
}

}  // namespace engine
