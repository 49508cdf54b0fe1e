#include "shell/ButtonDropdown.h"

#include <cmath>
#include <utility>

#include "app/Util.h"
#include "dialogs/DialogChangeLanguage.h"
#include "engine/DumpFields.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/SmoothDamp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "i18n/TextScript.h"

namespace shell {

namespace {
// The glide's fastest speed, in the panel's units per second of its unit time step.
constexpr float kMaxSpeed = 500;
// Closer than this to its target, and slower, the glide rests and asks for no more steps.
constexpr float kSettled = 1e-3f;

// The translating text of an entry: its own, or one added to the entry's first text.
i18n::TextScript* captionOf(engine::ui::Button& b) {
    if (auto* s = b.node().getComponentInChildren<i18n::TextScript>()) return s;
    if (auto* t = b.node().getComponentInChildren<engine::ui::Text>())
        return &t->node().addComponent<i18n::TextScript>();
    return nullptr;
}
}  // namespace

// The task ends with the component, so `self` outlives every step of it.
engine::Task ButtonDropdown::startAfter(ButtonDropdown* self, double delay) {
    co_await engine::wait(delay);
    self->move = true;
    self->wantFixedSteps(true);
}

engine::ui::Button* ButtonDropdown::entry(std::string_view path, std::function<void()> action) {
    engine::Node* n = node().find(path);
    auto* b = n ? n->getComponent<engine::ui::Button>() : nullptr;
    if (b)
        b->addListener([this, action = std::move(action)] {
            MovePanel();
            action();
        });
    return b;
}

void ButtonDropdown::created() {
    ButtonShare = entry("VerticalLayout/ButtonShare", [this] { app::Util::share(*this); });
    ButtonRate =
        entry("VerticalLayout/ButtonRate", [this] { app::Util::goToRateApp(tree()->services()); });
    ButtonSendMail = entry("VerticalLayout/ButtonSendMail",
                           [this] { app::Util::SendEmail(tree()->services()); });
    ButtonMyAPPs =
        entry("VerticalLayout/ButtonMyAPPs", [this] { app::Util::goToMyAPPs(tree()->services()); });
    ButtonAbout = entry("VerticalLayout/ButtonAbout", [this] {
        engine::Node* about = tree()->findByName("DialogAbout");
        if (engine::Node* body = about ? about->find("Body") : nullptr) body->setActive(true);
    });
    ButtonLanguage = entry("VerticalLayout/ButtonLanguage", [this] {
        engine::Node* n = tree()->findByName("DialogChangeLanguage");
        if (auto* chooser = n ? n->getComponent<dialogs::DialogChangeLanguage>() : nullptr)
            chooser->showDialog();
    });
    // Literal tags, so that the translation resource is checked for each of them.
    if (auto* s = ButtonShare ? captionOf(*ButtonShare) : nullptr) s->setTagName("share");
    if (auto* s = ButtonRate ? captionOf(*ButtonRate) : nullptr) s->setTagName("rate_now");
    if (auto* s = ButtonSendMail ? captionOf(*ButtonSendMail) : nullptr) s->setTagName("send_bug");
    if (auto* s = ButtonMyAPPs ? captionOf(*ButtonMyAPPs) : nullptr) s->setTagName("my_apps");
    if (auto* s = ButtonAbout ? captionOf(*ButtonAbout) : nullptr) s->setTagName("about");
    if (auto* s = ButtonLanguage ? captionOf(*ButtonLanguage) : nullptr)
        s->setTagName("choose_language");
}

void ButtonDropdown::shown() {
    tree()->setTimeScale(1);
}

void ButtonDropdown::started() {
    isOpen = true;
    const float x = panelDropdown ? panelDropdown->localPosition().x : 0;
    downPos = {x, static_cast<float>(downPosY)};
    upPos = {x, static_cast<float>(UpPosY)};
    if (!isMoviment) place(upPos);
    showCloseArea();
    wantFixedSteps(move);
}

void ButtonDropdown::MovePanel() {
    if (isMoviment) {
        place(isOpen ? upPos : downPos);
        startTask(startAfter(this, delay));
    } else {
        place(isOpen ? downPos : upPos);
    }
    // A panel that closeMenu hid comes back as it goes down.
    if (isOpen && panelDropdown) panelDropdown->setActive(true);
    isOpen = !isOpen;
    showCloseArea();
}

void ButtonDropdown::closeMenu() {
    if (isMoviment) {
        MovePanel();
        return;
    }
    if (!panelDropdown) return;
    panelDropdown->setActive(false);
    // Hidden it is up, so that the next toggle brings it down in sight again rather than
    // sending an unseen panel up.
    place(upPos);
    isOpen = true;
    showCloseArea();
}

void ButtonDropdown::fixedStep() {
    if (!move || !panelDropdown) return;
    const engine::Vec2 goal = isOpen ? upPos : downPos;
    const engine::Vec3 target{goal.x, goal.y, 0};
    const engine::Vec3 p = panelDropdown->localPosition();
    // A step of exactly 1, whatever the frame rate: the panel moves at most
    // kMaxSpeed * smoothTime units per fixed step.
    const engine::Vec3 at =
        engine::smoothDamp({p.x, p.y, 0}, target, velocity, smoothTime, kMaxSpeed, 1.0f);
    panelDropdown->setLocalPosition(at);
    // At rest it asks for no more steps, so a still menu costs nothing; a toggle wakes it.
    const engine::Vec3 d = at - target;
    if (std::abs(d.x) + std::abs(d.y) < kSettled &&
        std::abs(velocity.x) + std::abs(velocity.y) < kSettled) {
        panelDropdown->setLocalPosition(target);
        wantFixedSteps(false);
    }
}

void ButtonDropdown::place(engine::Vec2 at) {
    if (panelDropdown) panelDropdown->setLocalPosition({at.x, at.y, 0});
    if (move) wantFixedSteps(true);
}

void ButtonDropdown::showCloseArea() {
    if (closeArea) closeArea->setActive(!isOpen);
}

void ButtonDropdown::remapReferences(const engine::NodeMap& map) {
    panelDropdown = map(panelDropdown);
    closeArea = map(closeArea);
    for (engine::ui::Button** b :
         {&ButtonShare, &ButtonRate, &ButtonSendMail, &ButtonMyAPPs, &ButtonAbout, &ButtonLanguage})
        *b = map.component(*b);
}

void ButtonDropdown::describe(engine::DumpFields& f) const {
    f.set("isOpen", isOpen);
    if (panelDropdown) {
        const engine::Vec3 p = panelDropdown->localPosition();
        f.set("panel", {p.x, p.y});
    }
}

}  // namespace shell
