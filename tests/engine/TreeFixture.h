#pragma once

// A fresh display tree per test: headless services, a 1080x1920 camera (48 pixels per world
// unit), frames of 1/60 s, and pointer gestures injected at world points.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/SceneTree.h"
#include "engine/audio/Audio.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/clock/WallClock.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/PictureBank.h"

namespace engine::test {

// Records its steps as "ID:step" in a shared log; hooks let a test act inside a step.
class StepProbe : public ComponentOf<StepProbe> {
  public:
    using Hook = std::function<void(StepProbe&)>;

    StepProbe(std::vector<std::string>& log, std::string id) : log_(&log), id_(std::move(id)) {}

    const std::string& id() const { return id_; }
    // Whether per-frame and fixed steps are logged (they are still counted).
    bool logSteps = true;
    int frames = 0;
    int fixedSteps = 0;
    Hook onShown, onStarted, onFrame, onFixed, onHidden;
    // Set to true when the object is freed; the flag must outlive the probe.
    std::shared_ptr<bool> freed;

    ~StepProbe() override {
        if (freed) *freed = true;
    }

  protected:
    void created() override { note("created"); }
    void shown() override {
        note("shown");
        if (onShown) onShown(*this);
    }
    void started() override {
        note("started");
        if (onStarted) onStarted(*this);
    }
    void frame() override {
        ++frames;
        if (logSteps) note("frame");
        if (onFrame) onFrame(*this);
    }
    void fixedStep() override {
        ++fixedSteps;
        if (logSteps) note("fixed");
        if (onFixed) onFixed(*this);
    }
    void hidden() override {
        note("hidden");
        if (onHidden) onHidden(*this);
    }
    void destroyed() override { note("destroyed"); }

  private:
    void note(const char* step) { log_->push_back(id_ + ":" + step); }

    std::vector<std::string>* log_;
    std::string id_;
};

class TreeFixture : public ::testing::Test, public HeadlessPlatform {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    TreeFixture() { tree.camera().setScreenSize(1080, 1920); }

    // Runs `count` frames of 1/60 s.
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) tree.runFrame(kFrame);
    }
    Vec2 screenAt(Vec2 world) const {
        return tree.camera().worldToScreen(Vec3{world.x, world.y, 0});
    }
    // Press and release at a world point, then one frame.
    void tap(Vec2 world) {
        tree.input().pointerDown(screenAt(world));
        tree.input().pointerUp(screenAt(world));
        step();
    }
    // Press at `from`, move to `to` in `steps` frames, release there, one frame each.
    void drag(Vec2 from, Vec2 to, int steps = 8) {
        tree.input().pointerDown(screenAt(from));
        step();
        for (int i = 1; i <= steps; ++i) {
            tree.input().pointerMove(
                screenAt(from + (to - from) * (static_cast<float>(i) / steps)));
            step();
        }
        tree.input().pointerUp(screenAt(to));
        step();
    }
    // Registers a screen under `name` and loads it at once.
    void loadNow(const std::string& name, SceneTree::ScreenBuilder builder) {
        tree.registerScreen(name, std::move(builder));
        tree.loadScreenNow(name);
    }
    // An empty child of the screen's root with a rectangle at a world point.
    Node& box(const std::string& name, Vec2 at, Vec2 size = {2, 2}, Node* parent = nullptr) {
        Node& n = (parent ? *parent : tree.root()).createChild(name);
        n.setPosition({at.x, at.y, 0});
        n.setSize(size);
        return n;
    }
    StepProbe& probe(Node& n, std::string id) {
        return n.addComponent<StepProbe>(log, std::move(id));
    }

    // Declared before the tree: components still log while the tree is torn down.
    std::vector<std::string> log;
    SceneTree tree{services()};
};

}  // namespace engine::test
