/*
 * Finds the about box's elements by path under its node when it is created, wires OK to switch
 * that node off, and fills in the icon, name, version and maker when the box is shown. Each
 * element is optional: one the design lacks leaves its pointer null, and the later steps pass over
 * it.
 */
#include "dialogs/DialogAbout.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/TextScript.h"

namespace dialogs {

namespace {
template <class T>
T* elementAt(const engine::Node& body, std::string_view path) {
    // A path that leads nowhere gives null here, before any component is asked for.
    const engine::Node* n = body.find(path);
    return n ? n->getComponent<T>() : nullptr;
}
}  // namespace

void DialogAbout::remapReferences(const engine::NodeMap& map) {
    imageAppLogo = map.component(imageAppLogo);
    textAppName = map.component(textAppName);
    textVersion = map.component(textVersion);
    textDeveloped = map.component(textDeveloped);
    buttonOK = map.component(buttonOK);
}

void DialogAbout::created() {
    imageAppLogo = elementAt<engine::ui::Image>(node(), "ImageBackground/ImageAppLogo");
    textAppName = elementAt<engine::ui::Text>(node(), "ImageBackground/TextAppName");
    textVersion = elementAt<engine::ui::Text>(node(), "ImageBackground/TextVersion");
    textDeveloped = elementAt<engine::ui::Text>(node(), "ImageBackground/TextDeveloped");
    buttonOK = elementAt<engine::ui::Button>(node(), "ImageBackground/ButtonOK");
    if (!buttonOK) return;
    engine::Node& ok = buttonOK->node();
    // The caption is set by tag through a TextScript; a button with none in its subtree gets one
    // on its own node, so the tag has somewhere to go.
    auto* label = ok.getComponentInChildren<i18n::TextScript>();
    if (!label) label = &ok.addComponent<i18n::TextScript>();
    label->setTagName("OK");
    buttonOK->addListener([this] { node().setActive(false); });
}

void DialogAbout::shown() {
    const engine::Device& device = tree()->services().device();
    if (imageAppLogo) imageAppLogo->setPicture("ic_launcher");
    if (textAppName) textAppName->setText(device.productName());
    if (textVersion) textVersion->setText(device.version());
    if (textDeveloped) textDeveloped->setText(device.companyName());
}

}  // namespace dialogs
