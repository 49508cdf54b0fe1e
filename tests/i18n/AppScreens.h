#pragma once

// The program's headless run, its screens driven through the real frame loop and its speech
// recorded, for the tests of speech and the language chooser.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/speech/Speech.h"
#include "engine/ui/Text.h"
#include "i18n/Idioma.h"
#include "tools/AppContext.h"

namespace i18n::test {

class AppScreens : public ::testing::Test {
  protected:
    AppScreens() {
        Idioma::translations().clear();
        app.tree().camera().setScreenSize(1080, 1920);
    }
    ~AppScreens() override { Idioma::translations().clear(); }

    void open(const std::string& screen) {
        app.tree().loadScreen(screen);
        frames(3);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app.tree().runFrame(1.0 / 60);
    }
    engine::Node& at(const std::string& path) const {
        engine::Node* n = app.tree().findPath(path);
        if (!n) throw std::runtime_error("no node " + path);
        return *n;
    }
    std::string textAt(const std::string& path) const {
        return at(path).getComponent<engine::ui::Text>()->text();
    }
    // A press and release on the node's centre, as a finger would.
    void tap(const std::string& path) {
        const engine::Vec2 p = app.tree().camera().worldToScreen(at(path).position());
        app.tree().input().pointerDown(p);
        app.tree().input().pointerUp(p);
        frames(1);
    }

    std::unique_ptr<tools::AppContext> program = tools::AppContext::headless(1);
    tools::AppContext& app = *program;
    engine::RecordingSpeech& speech = dynamic_cast<engine::RecordingSpeech&>(app.speech());
};

}  // namespace i18n::test
