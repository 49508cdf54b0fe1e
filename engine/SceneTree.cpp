/*
 * Runs the display tree: it switches screens, drives components through their life steps, advances
 * game time and finds nodes by name, path or point. refreshComponent() turns changes in the tree
 * into callbacks and keeps live_, the list that fixed steps, frame steps and tasks walk. Hidden
 * components leave a null in live_, and retired objects stay allocated, until flush() runs between
 * those walks. runFrame() fixes the order of a frame, and switchScreen() destroys the old screen,
 * flushes, then builds the new one with refreshing held back by building_.
 */
#include "engine/SceneTree.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/clock/WallClock.h"
#include "engine/device/Device.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {
// Waits are compared with a little slack so that six frames of 1/60 s make a 0.1 s wait.
constexpr double kTimeSlack = 1e-6;
}  // namespace

SceneTree::SceneTree(Services services)
    : services_(services),
      root_(std::make_unique<Node>("Screen")),
      persistent_(std::make_unique<Node>("Persistent")) {
    for (Node* r : {root_.get(), persistent_.get()}) {
        r->isRoot_ = true;
        r->tree_ = this;
        r->setSize({Camera::kWorldSize.x, Camera::kWorldSize.y});
    }
}

SceneTree::~SceneTree() {
    // Components still alive get their hidden and destroyed steps, as at a screen change.
    for (Node* r : {root_.get(), persistent_.get()})
        for (Node* c : r->children()) c->destroy();
    // Frees the retired objects here, while the tree's other members still exist for their
    // destructors to use.
    flush();
}

void SceneTree::registerScreen(std::string name, ScreenBuilder builder) {
    // Registering a name again with one design must drop its old re-layout, since fitLayout()
    // takes an entry in relayouts_ to mean that both layouts are supported.
    relayouts_.erase(name);
    screens_[std::move(name)] = std::move(builder);
}

void SceneTree::registerScreen(std::string name, ScreenBuilder builder, ScreenRelayout relayout) {
    // The name is copied here because the next line moves it away.
    relayouts_[name] = std::move(relayout);
    screens_[std::move(name)] = std::move(builder);
}

void SceneTree::setScreenSize(int width, int height) {
    // The camera must know the new size first: fitLayout() reads the wanted layout from it.
    camera_.setScreenSize(width, height);
    if (services_.hasDevice()) services_.device().setScreenSize(width, height);
    const bool turned = fitLayout();
    tellDeviceLayout();
    // While a builder runs its nodes are incomplete, so no re-layout is run on them.
    if (building_ || !turned) return;
    ++revision_;
    if (auto it = relayouts_.find(activeScreen_); it != relayouts_.end()) it->second(*this, *root_);
    tellTurned();
}

void SceneTree::tellTurned() {
    // What no screen's design places: things kept across screens, positions computed.
    for (std::size_t i = 0; i < live_.size(); ++i)
        if (Component* c = live_[i]; c && c->isLive()) c->turned();
}

bool SceneTree::fitLayout() {
    const bool both = relayouts_.count(activeScreen_) > 0;
    // A screen without a re-layout gets Portrait whatever the window's shape, so a wide window
    // turns nothing for it.
    const Layout wanted = both ? camera_.screenLayout() : Layout::Portrait;
    if (wanted == camera_.layout()) return false;
    camera_.setLayout(wanted);
    for (Node* r : {root_.get(), persistent_.get()}) r->setSize(camera_.worldSize());
    return true;
}

void SceneTree::tellDeviceLayout() {
    if (services_.hasDevice())
        services_.device().setScreenOrientation(camera_.landscape() ? Orientation::LandscapeLeft
                                                                    : Orientation::Portrait);
}

std::vector<std::string> SceneTree::screenNames() const {
    std::vector<std::string> out;
    for (auto& [name, _] : screens_) out.push_back(name);
    return out;
}

void SceneTree::loadScreen(std::string name) {
    if (!hasScreen(name)) throw std::invalid_argument("no screen named \"" + name + "\"");
    // Only the name is stored, so of several calls in one frame the last wins. An unknown name
    // throws at the caller, not later at the switch.
    pendingScreen_ = std::move(name);
}

void SceneTree::loadScreenNow(const std::string& name) {
    if (!hasScreen(name)) throw std::invalid_argument("no screen named \"" + name + "\"");
    // Drops an earlier loadScreen() request, which would otherwise replace this screen at the end
    // of the next frame.
    pendingScreen_.clear();
    switchScreen(name);
}

void SceneTree::registerTemplate(std::string name, TemplateBuilder builder) {
    templates_[std::move(name)] = std::move(builder);
}

Node* SceneTree::instantiate(const std::string& name, Node* parent) {
    auto it = templates_.find(name);
    if (it == templates_.end()) return nullptr;
    // The builder fills a node that is not in the tree yet; only addChild() below brings it in,
    // complete.
    auto top = std::make_unique<Node>(name);
    it->second(*this, *top);
    return &(parent ? *parent : *root_).addChild(std::move(top));
}

void SceneTree::switchScreen(const std::string& name) {
    for (Node* c : root_->children()) c->destroy();
    flush();
    // Must be set before fitLayout(), which looks up the active screen's re-layout by this name.
    activeScreen_ = name;
    ++revision_;
    // Only a change is told (a test may have turned the device by hand), and only to what
    // outlives the old screen: the new one is built for the new layout.
    if (fitLayout()) {
        tellDeviceLayout();
        tellTurned();
    }
    // The builder's components wait until the whole tree exists, then get their creation steps
    // in drawing order; their first-frame steps run at the start of the next frame.
    building_ = true;
    try {
        screens_.at(name)(*this, *root_);
    } catch (...) {
        // If the flag stayed set after a failed build, refresh() and refreshComponent() would
        // return early from then on and no component would get its steps.
        building_ = false;
        throw;
    }
    building_ = false;
    refresh(*root_);
    // The builder may have moved nodes to the persistent root; refreshing is idempotent.
    refresh(*persistent_);
}

void SceneTree::refresh(Node& subtree) {
    if (building_) return;
    // A pre-order walk with its own stack. Children are pushed last to first, so the first child
    // is popped, and gets its callbacks, first.
    std::vector<Node*> stack{&subtree};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        // The callbacks may add or remove components, so the walk goes over a copy of the
        // pointers. Those handed to retire() stay allocated until flush().
        std::vector<Component*> comps;
        for (auto& c : n->components_) comps.push_back(c.get());
        for (Component* c : comps) refreshComponent(*c);
        auto kids = n->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
}

// Compares what the component should be with its created_ and shown_ flags and runs the callbacks
// for the difference, so calling it again with nothing changed does nothing. Each flag is set
// before its callback, so a nested refresh from inside that callback doesn't run it twice.
void SceneTree::refreshComponent(Component& c) {
    if (building_) return;
    Node& n = *c.node_;
    // Creation ignores enabled_: a disabled component on an active node is created but not shown.
    const bool active = !c.removed_ && n.activeInHierarchy();
    if (active && !c.created_) {
        c.created_ = true;
        c.created();
    }
    // Worked out afresh, because created() may have disabled or removed the component or
    // deactivated its node.
    const bool show = !c.removed_ && c.enabled_ && n.activeInHierarchy();
    if (show && !c.shown_) {
        c.shown_ = true;
        live_.push_back(&c);
        // A component hidden before its start and shown again is queued twice; runStarts() skips
        // the second entry because started_ is set by then.
        if (!c.started_) pendingStart_.push_back(&c);
        c.shown();
    } else if (!show && c.shown_) {
        c.shown_ = false;
        // Overwritten, not erased, so loops now walking live_ by index neither skip nor repeat a
        // neighbour. flush() closes the gaps.
        std::replace(live_.begin(), live_.end(), &c, static_cast<Component*>(nullptr));
        c.stopTasks();
        input_.forget(&c);
        if (selected_ == &c) selected_ = nullptr;
        c.hidden();
    }
    // destroyed() pairs with created(): a component whose node was never active gets neither.
    if ((c.removed_ || n.destroyed_) && c.created_) {
        c.created_ = false;  // destroyed runs once
        c.destroyed();
    }
}

// Takes ownership but frees nothing yet, since the caller may be running inside a callback of the
// very object being removed.
void SceneTree::retire(std::unique_ptr<Node> node) {
    retiredNodes_.push_back(std::move(node));
}

void SceneTree::retire(std::unique_ptr<Component> c) {
    retiredComponents_.push_back(std::move(c));
}

void SceneTree::runStarts() {
    while (!pendingStart_.empty()) {
        // started() may show more components, which append to pendingStart_. Swapping the list out
        // keeps this loop valid, and the outer loop picks up the newcomers.
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            // One hidden meanwhile is dropped here; since started_ is still false, it is queued
            // again when next shown.
            if (!c->isLive() || c->started_) continue;
            c->started_ = true;
            c->started();
        }
    }
}

void SceneTree::runFrame(double dt) {
    ++frameCount_;
    // A 2 s stall counts as 1/3 s, at most 17 fixed steps at time scale 1. A negative dt counts as
    // 0.
    unscaledDeltaTime_ = std::clamp(dt, 0.0, kMaxDeltaTime);
    unscaledTime_ += unscaledDeltaTime_;
    // At time scale 0 game time stands still, and with it fixed steps and timed waits, while
    // unscaled time and the clock go on.
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    if (services_.hasClock()) services_.clock().advance(unscaledDeltaTime_);

    // 1. Input.
    input_.process(*this);

    // 2. Starts, then fixed steps.
    runStarts();
    fixedAccumulator_ += deltaTime_;
    // Time too short for a step is carried over. Frames of 1/60 s bring the accumulator to 0.0167
    // (no step), 0.0333 (one step, 0.0133 left), 0.03 (one, 0.01 left) and so on: five steps in
    // six frames. The slack keeps rounding from delaying the sixth frame's step, and may leave the
    // accumulator a hair below zero.
    while (fixedAccumulator_ + kTimeSlack >= kFixedDeltaTime) {
        fixedAccumulator_ -= kFixedDeltaTime;
        fixedTime_ += kFixedDeltaTime;
        // While set, time() and deltaTime() report fixed time to the code called from a step.
        inFixedStep_ = true;
        for (std::size_t i = 0; i < live_.size(); ++i) {
            Component* c = live_[i];
            if (c && c->isLive() && c->started_ && c->wantsFixed_) c->fixedStep();
        }
        inFixedStep_ = false;
        // Components shown by this step are started before the next one, so they can take part in
        // it.
        runStarts();
    }

    // 3. Per-frame steps.
    for (std::size_t i = 0; i < live_.size(); ++i) {
        Component* c = live_[i];
        // A component shown during this loop is reached, but started_ is still false, so it waits
        // for its started() step first.
        if (c && c->isLive() && c->started_ && c->wantsFrame_) c->frame();
    }

    // 4. Timed tasks that are due.
    runTasks();

    // 5, 6. Removals, then the screen switch. The new screen's first-frame steps run before
    // the frame is drawn: a frame drawn first would show the screen as built, before it set
    // itself up.
    flush();
    if (!pendingScreen_.empty()) {
        // Emptied before the switch, so a loadScreen() call made by the new screen's builder
        // survives and takes effect next frame.
        const std::string next = std::exchange(pendingScreen_, {});
        switchScreen(next);
        runStarts();
    }
}

void SceneTree::skipIdleTime(double dt) {
    if (dt <= 0 || busy()) return;
    unscaledTime_ += dt;
    time_ += dt * timeScale_;
    // Fixed time keeps pace as if the steps had run, none of them having work to do.
    fixedAccumulator_ += dt * timeScale_;
    // Counts the steps in one go: with 0.01 s left over and dt 1 at time scale 1, 1.01 / 0.02
    // gives 50 steps, so fixedTime_ gains 1 s and 0.01 s stays.
    const double steps = std::floor((fixedAccumulator_ + kTimeSlack) / kFixedDeltaTime);
    fixedAccumulator_ -= steps * kFixedDeltaTime;
    fixedTime_ += steps * kFixedDeltaTime;
    if (services_.hasClock()) services_.clock().advance(dt);
}

void SceneTree::drawPosed(const std::function<void()>& draw) {
    struct Pose {
        Node* node;
        Vec3 local;
        float rotationY;
    };
    // Every pose is saved before the first poseAhead(), so a component that moves another's node
    // can't spoil the saved values.
    std::vector<Component*> moving;
    std::vector<Pose> saved;
    for (Component* c : live_)
        if (c && c->isLive() && c->started_ && c->wantsFixed_) {
            moving.push_back(c);
            saved.push_back({&c->node(), c->node().localPosition(), c->node().rotationY()});
        }
    // The game time since the last fixed step. The clamp removes the tiny negative remainder the
    // slack can leave.
    const double ahead = std::clamp(fixedAccumulator_, 0.0, kFixedDeltaTime);
    for (Component* c : moving) c->poseAhead(ahead);
    // Put back even if drawing throws: the rules must find the nodes where the steps left them.
    struct Restore {
        std::vector<Component*>& moving;
        std::vector<Pose>& poses;
        ~Restore() {
            // Each component undoes its own posing first; the saved transforms are written last
            // and so have the final say.
            for (auto it = moving.rbegin(); it != moving.rend(); ++it) (*it)->unpose();
            for (auto it = poses.rbegin(); it != poses.rend(); ++it) {
                it->node->setLocalPosition(it->local);
                it->node->setRotationY(it->rotationY);
            }
        }
    } restore{moving, saved};
    draw();
}

void SceneTree::runTasks() {
    // Due tasks are collected before any is resumed, because a resumed task may show, hide or
    // remove components and so change live_ and the task lists. A task is due when both its frame
    // and its game time have come.
    std::vector<Task::Handle> due;
    for (Component* c : live_) {
        if (!c || !c->isLive()) continue;
        for (Task& t : c->tasks_) {
            Task::Handle h = t.handle();
            auto& p = h.promise();
            if (!h.done() && !p.cancelled && frameCount_ >= p.wakeFrame &&
                time_ + kTimeSlack >= p.wakeAt)
                due.push_back(h);
        }
    }
    for (Task::Handle h : due) {
        auto& p = h.promise();
        // An earlier task of this frame may have ended this one.
        if (h.done() || p.cancelled) continue;
        h.resume();
        // Takes the error out of the task and throws it on to runFrame()'s caller; due tasks not
        // yet resumed keep their wake times.
        if (p.error) std::rethrow_exception(std::exchange(p.error, nullptr));
    }
    for (Component* c : live_) {
        if (!c) continue;
        std::erase_if(c->tasks_, [](const Task& t) { return t.done(); });
    }
}

void SceneTree::flush() {
    // Closing the gaps shifts positions, so flush() must not run while a loop walks live_.
    std::erase(live_, nullptr);
    // These are plain pointers, so entries about to be freed must go before the lists below are
    // emptied.
    std::erase_if(pendingStart_, [](Component* c) { return c->removed_ || c->node_->destroyed_; });
    // Freeing may run destructors that remove more; loop until nothing is left.
    while (!retiredNodes_.empty() || !retiredComponents_.empty() || !retiredTasks_.empty()) {
        // Each list is moved out before it is cleared, so a destructor that retires something else
        // appends to the member list and not to the one being destroyed. Components go before
        // nodes because they point to their node.
        auto tasks = std::move(retiredTasks_);
        retiredTasks_.clear();
        tasks.clear();
        auto comps = std::move(retiredComponents_);
        retiredComponents_.clear();
        comps.clear();
        auto nodes = std::move(retiredNodes_);
        retiredNodes_.clear();
        nodes.clear();
    }
}

void SceneTree::forEachInDrawOrder(const std::function<void(Node&)>& f, bool visibleOnly) const {
    std::vector<Node*> stack;
    // The persistent root is pushed first and popped last, so its nodes come after the screen's
    // and lie on top of them.
    for (Node* r : {persistent_.get(), root_.get()}) stack.push_back(r);
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        // Skipping before the children are pushed leaves out the whole subtree.
        if (visibleOnly && !n->active_) continue;
        if (!n->isRoot_) f(*n);
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it)
            stack.push_back(it->get());
    }
}

Node* SceneTree::findByName(std::string_view name) const {
    Node* found = nullptr;
    forEachInDrawOrder(
        [&](Node& n) {
            // The walk can't be stopped early, so the test on found keeps the first match.
            if (!found && n.name() == name) found = &n;
        },
        true);
    return found;
}

Node* SceneTree::findByTag(std::string_view tag) const {
    auto all = findAllByTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Node*> SceneTree::findAllByTag(std::string_view tag) const {
    std::vector<Node*> out;
    forEachInDrawOrder(
        [&](Node& n) {
            if (n.tag() == tag) out.push_back(&n);
        },
        true);
    return out;
}

namespace {
// Splits "Name[2]" into ("Name", 2); a plain name has index 0. False for a malformed index.
bool splitIndexed(std::string_view part, std::string_view& name, std::size_t& index) {
    index = 0;
    name = part;
    if (part.empty() || part.back() != ']') return true;
    const auto open = part.rfind('[');
    if (open == std::string_view::npos) return true;
    const std::string_view digits = part.substr(open + 1, part.size() - open - 2);
    // The whole text between the brackets must be a number: "Coin[2]" gives 2, while "Coin[]" and
    // "Coin[x]" are malformed.
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (ec != std::errc() || ptr != digits.data() + digits.size() || digits.empty()) return false;
    name = part.substr(0, open);
    return true;
}

Node* childByIndexedName(const Node& parent, std::string_view part) {
    std::string_view name;
    std::size_t index = 0;
    if (!splitIndexed(part, name, index)) return nullptr;
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        Node* c = parent.child(i);
        // The index drops only on a name match: for "Coin[1]" the first Coin takes it from 1 to 0
        // and the second is returned.
        if (c->name() == name && index-- == 0) return c;
    }
    // A name that itself ends in brackets.
    if (name != part)
        for (std::size_t i = 0; i < parent.childCount(); ++i)
            if (parent.child(i)->name() == part) return parent.child(i);
    return nullptr;
}
}  // namespace

Node* SceneTree::findPath(std::string_view path) const {
    if (path.empty()) return nullptr;
    if (path.find('/') == std::string_view::npos) {
        // A bare name that no active node has falls through to the roots' direct children, where
        // inactive nodes and forms like "Coin[1]" are found too.
        if (Node* n = findByName(path)) return n;
    }
    // The screen's root is tried first, so it wins when both roots hold the same path.
    for (const Node* r : {root_.get(), persistent_.get()}) {
        const Node* cur = r;
        std::string_view rest = path;
        while (cur && !rest.empty()) {
            const auto slash = rest.find('/');
            cur = childByIndexedName(*cur, rest.substr(0, slash));
            rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        }
        if (cur && cur != r) return const_cast<Node*>(cur);
    }
    return nullptr;
}

std::string SceneTree::pathOf(const Node& node) {
    std::vector<std::string> parts;
    for (const Node* n = &node; n && !n->isRoot_; n = n->parent_) {
        std::string part = n->name();
        if (const Node* p = n->parent_) {
            // Counts earlier siblings of the same name: the first Coin stays "Coin", the third
            // becomes "Coin[2]", matching how childByIndexedName() counts.
            std::size_t same = 0;
            for (std::size_t i = 0; i < p->childCount() && p->child(i) != n; ++i)
                if (p->child(i)->name() == n->name()) ++same;
            if (same > 0) part += "[" + std::to_string(same) + "]";
        }
        parts.push_back(std::move(part));
    }
    std::string out;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += *it;
    }
    return out;
}

Node* SceneTree::hitTest(Vec2 world, const Node* exclude) const {
    Node* hit = nullptr;
    forEachInDrawOrder(
        [&](Node& n) {
            // Leaves out, for instance, a dragged node and its children, so that what lies beneath
            // them can be hit.
            if (exclude && (&n == exclude || n.isDescendantOf(*exclude))) return;
            bool blocks = false;
            for (auto& c : n.components())
                if (c->isLive() && c->blocksPointer()) blocks = true;
            if (blocks && n.worldRect().contains(world))
                hit = &n;  // later in drawing order is on top
        },
        true);
    return hit;
}

void SceneTree::select(Component* c) {
    if (c == selected_) return;
    // selected_ changes before the looks are refreshed, so both elements already see the new
    // choice. Either may be null, for which dynamic_cast gives null.
    Component* old = std::exchange(selected_, c);
    // Both elements show their new look.
    for (Component* e : {old, c})
        if (auto* s = dynamic_cast<ui::Selectable*>(e)) s->refreshLook();
}

// Waiting tasks don't count here; nextTaskTime() tells when they are due. Per-frame components
// marked passiveFrame_ don't count either.
bool SceneTree::busy() const {
    if (!pendingScreen_.empty() || !pendingStart_.empty() || input_.hasQueuedEvents()) return true;
    for (Component* c : live_)
        if (c && c->isLive() && ((c->wantsFrame_ && !c->passiveFrame_) || c->wantsFixed_))
            return true;
    return false;
}

double SceneTree::nextTaskTime() const {
    double next = std::numeric_limits<double>::infinity();
    for (Component* c : live_) {
        if (!c || !c->isLive()) continue;
        for (const Task& t : c->tasks_) {
            auto& p = t.handle().promise();
            // A task waiting for the next frame is due now, not at minus infinity, or an idle
            // window would sleep until input.
            if (!t.done() && !p.cancelled) next = std::min(next, std::max(p.wakeAt, time_));
        }
    }
    return next;
}

}  // namespace engine
