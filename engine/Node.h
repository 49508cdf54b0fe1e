#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class SceneTree;

// A display object: named, tagged, switchable, with ordered children that it owns, a local
// transform (position, scale, rotation about the vertical axis), a rectangle centred on its
// position, and its components.
class Node {
  public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    // The node's own active flag.
    bool activeSelf() const { return active_; }
    // Active itself, all its ancestors active, and part of a live tree.
    bool activeInHierarchy() const;
    void setActive(bool on);

    Node* parent() const { return parent_; }
    SceneTree* tree() const { return tree_; }
    std::size_t childCount() const { return children_.size(); }
    Node* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    // A copy of the child list, safe to walk while handlers change the tree.
    std::vector<Node*> children() const;
    // Appends `child` as the last child; its local transform is kept.
    Node& addChild(std::unique_ptr<Node> child);
    // Creates and appends an empty child.
    Node& createChild(std::string name);
    // Moves the node under `newParent` (null: the root of its tree) as the last child; under
    // its own parent it stays where it is.
    void setParent(Node* newParent, bool keepWorldPosition = true);
    void setAsLastSibling();
    void setSiblingIndex(std::size_t index);
    std::size_t siblingIndex() const;
    // Child by path of names, "A/B/C", among all descendants whatever their active flag.
    Node* find(std::string_view path) const;
    bool isDescendantOf(const Node& ancestor) const;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    // Position in the table's (world) space.
    Vec3 position() const;
    void setPosition(Vec3 world);
    // The local position a child of this node has when it stands at `world`.
    Vec3 childLocalAt(Vec3 world) const;
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 worldScale() const;
    // Rotation about the vertical axis, in degrees.
    float rotationY() const { return rotationY_; }
    void setRotationY(float degrees) { rotationY_ = degrees; }
    float worldRotationY() const;
    // The rectangle's size in local units; it is centred on the node's position.
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    // The rectangle in world space as drawn (narrowed while turned about the vertical axis).
    Rect worldRect() const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attachComponent(std::move(c));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // First component of type T on this node or its descendants (pre-order).
    template <class T>
    T* getComponentInChildren() const {
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    // First component of type T on this node or its ancestors.
    template <class T>
    T* getComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->getComponent<T>()) return t;
        return nullptr;
    }
    Component& attachComponent(std::unique_ptr<Component> c);
    // Detaches the component at once (hidden, destroyed); its memory is freed at frame end.
    void removeComponent(Component& c);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // A deep copy, detached from any tree: children, components and their fields.
    std::unique_ptr<Node> clone() const;
    // Leaves the tree at once (hidden, destroyed, gone from searches); freed at frame end.
    void destroy();
    bool destroyed() const { return destroyed_; }

  private:
    friend class SceneTree;
    std::unique_ptr<Node> detachFromParent();
    void setTreeRecursive(SceneTree* tree);
    std::unique_ptr<Node> cloneInto(class NodeMap& map) const;

    std::string name_;
    std::string tag_;
    bool active_ = true;
    bool destroyed_ = false;
    bool isRoot_ = false;
    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_;
    Vec3 localScale_{1, 1, 1};
    float rotationY_ = 0;
    Vec2 size_{1, 1};
};

// Original-to-copy map of a template copy, for components that refer to other nodes.
class NodeMap {
  public:
    void add(const Node* from, Node* to) { map_[from] = to; }
    // The copy of `n` when `n` was inside the copied subtree, else `n` itself.
    template <class T>
    T* operator()(T* n) const {
        if (!n) return nullptr;
        auto it = map_.find(n);
        return it == map_.end() ? n : static_cast<T*>(it->second);
    }
    // The same for a component on a copied node.
    template <class C>
    C* component(C* c) const {
        if (!c) return nullptr;
        auto it = map_.find(&c->node());
        if (it == map_.end()) return c;
        const auto& from = c->node().components();
        const auto& to = it->second->components();
        for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
            if (from[i].get() == c) return static_cast<C*>(to[i].get());
        return c;
    }

  private:
    std::unordered_map<const Node*, Node*> map_;
};

}  // namespace engine
