#pragma once

#include <functional>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {
class Button;
}

namespace shell {

// The menus' drop-down panel of six entries (share, rate, problem report, the developer's
// apps, about, language). It toggles between an up position, out of sight, and a down one,
// gliding or jumping; each entry first sends the panel back and then does its job.
class ButtonDropdown : public engine::ComponentOf<ButtonDropdown> {
  public:
    // The panel holding the entries; set in the design.
    engine::Node* panelDropdown = nullptr;
    // Glides between the positions when true, jumps otherwise.
    bool isMoviment = false;
    int downPosY = -725;
    int UpPosY = 55;
    // True while the next toggle sends the panel down.
    bool isOpen = false;
    engine::Vec2 upPos;
    engine::Vec2 downPos;
    // Seconds before a glide starts.
    float delay = 0;
    // Set once a glide has started; never reset.
    bool move = false;
    float smoothTime = 0.1f;
    engine::Vec3 velocity;
    // May be absent: a surface over the screen, below the panel, that is there exactly while
    // the panel is down, so a press beside the menu can close it (bound to closeMenu).
    engine::Node* closeArea = nullptr;

    engine::ui::Button* ButtonShare = nullptr;
    engine::ui::Button* ButtonRate = nullptr;
    engine::ui::Button* ButtonSendMail = nullptr;
    engine::ui::Button* ButtonMyAPPs = nullptr;
    engine::ui::Button* ButtonAbout = nullptr;
    engine::ui::Button* ButtonLanguage = nullptr;

    // Toggles the panel.
    void MovePanel();
    // Gliding, a toggle; jumping, hides the panel, ready to come down on the next toggle.
    void closeMenu();

    void remapReferences(const engine::NodeMap& map) override;
    void describe(engine::DumpFields& f) const override;

  protected:
    void created() override;
    void shown() override;
    void started() override;
    void fixedStep() override;

  private:
    // The entry at `path` below this object, or null; a found one runs MovePanel, then `action`.
    engine::ui::Button* entry(std::string_view path, std::function<void()> action);
    void place(engine::Vec2 at);
    void showCloseArea();
    static engine::Task startAfter(ButtonDropdown* self, double delay);
};

}  // namespace shell
