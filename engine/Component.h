#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Task.h"

namespace engine {

class Node;
class SceneTree;
class NodeMap;
class DumpFields;
namespace ui {
class Image;
class Text;
}  // namespace ui

// Base of everything attached to a node. The tree, not the component, runs the steps, in this
// order: created (once, when the node is first active in a tree), shown (each time it becomes
// active and switched on), started (once, before its first frame), frame / fixedStep while shown,
// hidden, destroyed. Overrides must not call the base versions.
class Component {
  public:
    Component() = default;
    // Copies the switch; lifecycle state and tasks are not copied.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // The class name as the code names it (shown in dumps).
    virtual std::string className() const = 0;
    // A fresh copy with the same field values, for template copies.
    virtual std::unique_ptr<Component> clone() const = 0;
    // After a template copy: points references into the copied subtree at the copies.
    virtual void remapReferences(const NodeMap&) {}
    // Whether a pointer over the node stops here during hit-testing.
    virtual bool blocksPointer() const { return false; }
    // Adds this element's fields to its node's entry in the tree dump, so the dump learns a new
    // kind of element without being changed.
    virtual void describe(DumpFields&) const {}
    // The picture or text the renderer draws of this component, if any: asked of every
    // component each frame drawn, where a cast would cost more than the drawing.
    virtual const ui::Image* drawnImage() const { return nullptr; }
    virtual const ui::Text* drawnText() const { return nullptr; }

    Node& node() const { return *node_; }
    SceneTree* tree() const;
    bool enabled() const { return enabled_; }
    // Switches the component on or off; an off component gets no steps and no input.
    void setEnabled(bool on);
    // Shown, switched on and not removed: the state in which it gets steps and input.
    bool isLive() const { return shown_ && !removed_; }
    bool removed() const { return removed_; }

    // Starts a timed task owned by this component; it runs at once up to its first wait and ends
    // when this component is hidden or removed.
    void startTask(Task task);
    // Ends every task of this component.
    void stopTasks();
    bool hasTasks() const { return !tasks_.empty(); }
    // Expires when this component's memory is freed; what engine::Ref watches.
    std::weak_ptr<const void> lifetime() const;

  protected:
    virtual void created() {}
    virtual void shown() {}
    virtual void started() {}
    // The base versions mark the step as not overridden, so the tree stops calling it.
    virtual void frame() { wantsFrame_ = false; }
    virtual void fixedStep() { wantsFixed_ = false; }
    virtual void hidden() {}
    virtual void destroyed() {}
    // The world area turned while this component was live: the window was resized across the
    // square under a screen designed for both layouts (which has re-laid itself already), or a
    // screen of the other layout loaded. For what no screen's design places, such as things kept
    // across screens; tree()->camera() tells the layout.
    virtual void turned() {}
    // Drawing between fixed steps: moves the node to where its motion stands `ahead` seconds of
    // game time past the last fixed step. The tree puts the node back once the frame is drawn,
    // so the rules only ever see the fixed steps.
    virtual void poseAhead(double /*ahead*/) {}
    // Undoes what poseAhead changed beyond the node's place and turn, which the tree restores.
    virtual void unpose() {}
    // Asks for per-frame steps again after a base frame() switched them off, or stops them.
    void wantFrameSteps(bool on) { wantsFrame_ = on; }
    // The same for fixed steps: a component that only sometimes moves switches them off between.
    void wantFixedSteps(bool on) { wantsFixed_ = on; }
    // Per-frame steps that only react to other changes, so they never keep an idle window awake.
    void setPassiveFrameSteps(bool on) { passiveFrame_ = on; }

  private:
    friend class Node;
    friend class SceneTree;
    friend class Task;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool shown_ = false;
    bool started_ = false;
    bool removed_ = false;
    bool wantsFrame_ = true;
    bool wantsFixed_ = true;
    bool passiveFrame_ = false;
    std::vector<Task> tasks_;
    // Made on the first lifetime() call, so components nobody refers to pay nothing.
    mutable std::shared_ptr<const char> life_;
};

// Gives a component its copy operation and class name without boilerplate.
// The unqualified, demangled name of a type ("Image" for engine::Image).
std::string typeNameOf(const std::type_info& type);

// Gives a component its copy operation and class name without boilerplate.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
  public:
    std::string className() const override { return typeNameOf(typeid(Derived)); }
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
