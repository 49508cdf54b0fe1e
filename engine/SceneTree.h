#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Services.h"

namespace engine {

// The running program's display tree and frame loop: the active screen's root, a root whose
// objects survive screen changes, the screen registry, game time and input.
//
// One frame, in this order (runFrame):
//   1. input events queued since the last frame (a drop target's onDrop before onEndDrag);
//   2. started() of components shown since, then fixed steps at 50 per second of game time;
//   3. per-frame steps;
//   4. timed tasks that are due;
//   5. freeing what was removed;
//   6. the screen switch, if one was asked for: the old screen is hidden and destroyed, the new
//      one built, its creation steps run, then its first-frame steps (started()).
// Drawing is the backend's business after runFrame returns, so no frame ever shows a screen
// before its first-frame steps. loadScreenNow (start-up, tests) leaves them to the next frame.
class SceneTree {
  public:
    static constexpr double kFixedDeltaTime = 0.02;
    // Frames longer than this are cut short so a stall cannot trigger a burst of fixed steps.
    static constexpr double kMaxDeltaTime = 1.0 / 3.0;
    using ScreenBuilder = std::function<void(SceneTree&, Node& root)>;
    // Places the nodes of a screen already built for camera().layout(), which has just turned.
    using ScreenRelayout = std::function<void(SceneTree&, Node& root)>;
    // Fills `top`, a fresh node named after the template, with the template's objects.
    using TemplateBuilder = std::function<void(SceneTree&, Node& top)>;

    explicit SceneTree(Services services);
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Node& root() { return *root_; }
    const Node& root() const { return *root_; }
    Node& persistentRoot() { return *persistent_; }
    const Node& persistentRoot() const { return *persistent_; }
    // Moves a node under the persistent root so it survives screen changes.
    void keepAcrossScreens(Node& node) { node.setParent(persistent_.get()); }

    // A screen with one design, portrait: in a wide window it shows letterboxed.
    void registerScreen(std::string name, ScreenBuilder builder);
    // A screen designed for both layouts. Its builder reads camera().layout(), chosen from the
    // window's shape when the screen loads; when the window turns across the square while it is
    // up, the camera turns and `relayout` places the screen's nodes again.
    void registerScreen(std::string name, ScreenBuilder builder, ScreenRelayout relayout);
    // The window's size in pixels, from the backend (outside a frame): the camera maps onto it,
    // the device's orientation follows, and a screen designed for both layouts turns with it:
    // its re-layout runs, then turned() of every live component.
    void setScreenSize(int width, int height);
    bool hasScreen(const std::string& name) const { return screens_.count(name) > 0; }
    std::vector<std::string> screenNames() const;
    // Replaces the active screen at the end of the current frame.
    void loadScreen(std::string name);
    // Replaces the active screen now; for start-up and tests, outside a frame.
    void loadScreenNow(const std::string& name);
    const std::string& activeScreen() const { return activeScreen_; }

    // Templates: display objects the program copies at run time (toasts, flying coins, ...).
    void registerTemplate(std::string name, TemplateBuilder builder);
    bool hasTemplate(const std::string& name) const { return templates_.count(name) > 0; }
    // A new copy of template `name`, built whole and then added as the last child of `parent`
    // (the active screen's root when null), so its components start together. Null for a
    // name that was never registered.
    Node* instantiate(const std::string& name, Node* parent = nullptr);

    // Runs one frame of `dt` seconds of real time.
    void runFrame(double dt);
    // Lets `dt` seconds pass without running frames; only while nothing is busy(), so that no
    // step is skipped. Tasks due meanwhile run in the next frame.
    void skipIdleTime(double dt);

    // Game time (scaled); inside a fixed step, the fixed time.
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    // The frame's game time; inside a fixed step, the fixed step's length.
    double deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    double fixedTime() const { return fixedTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    std::uint64_t frameCount() const { return frameCount_; }

    Input& input() { return input_; }
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }
    // The platform services of this run: services().prefs(), services().audio(), ...
    const Services& services() const { return services_; }

    // Calls f(node) for every node of both roots in drawing order (pre-order, screen first).
    // `visibleOnly` skips inactive subtrees.
    void forEachInDrawOrder(const std::function<void(Node&)>& f, bool visibleOnly) const;
    // First active node with this name, in drawing order.
    Node* findByName(std::string_view name) const;
    Node* findByTag(std::string_view tag) const;
    std::vector<Node*> findAllByTag(std::string_view tag) const;
    // Node by path from a root: names joined by "/", "Name[1]" for the second sibling of that
    // name; a bare name means findByName. Null if there is none.
    Node* findPath(std::string_view path) const;
    // The path of `node` in the form findPath reads.
    static std::string pathOf(const Node& node);
    // Topmost visible node under a world point that stops the pointer, skipping `exclude`'s
    // subtree.
    Node* hitTest(Vec2 world, const Node* exclude = nullptr) const;

    // Calls `draw` with every node in motion posed where it stands now, between two fixed steps
    // (see Component::poseAhead), then puts the nodes back as the last fixed step left them. A
    // display faster than the fixed steps thus shows a new picture on every frame.
    void drawPosed(const std::function<void()>& draw);

    // Whether anything could change without outside input: live per-frame or fixed steps,
    // components waiting to start, removals, a screen switch, or queued input.
    bool busy() const;
    // Game time at which the earliest waiting task is due (infinity when none).
    double nextTaskTime() const;
    // The element chosen last (a button's "selected" look); null when none.
    Component* selected() const { return selected_; }
    void select(Component* c);
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    // Bumped whenever something drawn may have changed shape (nodes added, removed, moved).
    std::uint64_t revision() const { return revision_; }

  private:
    friend class Node;
    friend class Component;
    friend class Input;

    void refresh(Node& subtree);
    void refreshComponent(Component& c);
    void retire(std::unique_ptr<Node> node);
    void retire(std::unique_ptr<Component> c);
    void retire(Task task) { retiredTasks_.push_back(std::move(task)); }
    void runStarts();
    void runTasks();
    void flush();
    void switchScreen(const std::string& name);
    // The layout the active screen wants in this window; turns the camera and the roots to it.
    // True when it changed.
    bool fitLayout();
    void tellDeviceLayout();
    void tellTurned();

    Services services_;
    Camera camera_;
    Input input_;
    std::unique_ptr<Node> root_;
    std::unique_ptr<Node> persistent_;
    std::map<std::string, ScreenBuilder> screens_;
    std::map<std::string, ScreenRelayout> relayouts_;
    std::map<std::string, TemplateBuilder> templates_;
    std::string activeScreen_;
    std::string pendingScreen_;
    bool building_ = false;
    Component* selected_ = nullptr;
    bool quit_ = false;

    std::vector<Component*> live_;
    std::vector<Component*> pendingStart_;
    std::vector<std::unique_ptr<Node>> retiredNodes_;
    std::vector<std::unique_ptr<Component>> retiredComponents_;
    std::vector<Task> retiredTasks_;

    double time_ = 0, deltaTime_ = 0, fixedTime_ = 0, fixedAccumulator_ = 0;
    double unscaledTime_ = 0, unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    bool inFixedStep_ = false;
    std::uint64_t frameCount_ = 0;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
