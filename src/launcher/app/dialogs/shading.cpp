/*
 * Keeps the open dialogs as children of one layer and moves the fade among them. The layer
 * registers itself with the module when it is built, and the static functions reach it through
 * that entry. Opening a dialog or calling updateShading() works out the fade's place again.
 */
#include "launcher/app/dialogs/shading.h"

#include "launcher/app/utils/visible_window.h"
#include "launcher/launcher_module.h"

namespace launcher {

std::shared_ptr<Shading> Shading::this_(core::Module& owner) {
    return launcherOf(owner).shading.lock();
}

BaseDialog* Shading::getLastDialog(core::Module& owner) {
    const auto layer = this_(owner);
    if (!layer) return nullptr;
    const auto dialogs = layer->findChildren<BaseDialog>();
    return dialogs.empty() ? nullptr : dialogs.back();
}

BaseDialog* Shading::hideLastDialog(core::Module& owner) {
    BaseDialog* dialog = getLastDialog(owner);
    if (dialog) dialog->hide();
    return dialog;
}

void Shading::updateShading(core::Module& owner) {
    if (const auto layer = this_(owner)) layer->update();
}

void Shading::construct() {
    Node::construct();
    // The fade must be taken while it is still child 0, for update() moves it later.
    fade = getChildAt(0);
    launcherOf(module()).shading = std::static_pointer_cast<Shading>(shared_from_this());
}

void Shading::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    set_scaleX(1);
    set_scaleY(1);
    resize(event);
    takePointerEvents(*this, *fade);
    addEvent(*this, core::Event::RESIZE);
    update();
}

void Shading::removeFromRoot(core::Event& event) {
    Node::removeFromRoot(event);
    // From here on this_() gives null, so the static functions find no layer.
    launcherOf(module()).shading.reset();
}

void Shading::resize(core::Event& event) {
    coverVisibleWindow(*fade);
    // The event reaches children first, so the dialogs have centred themselves on the old size.
    for (BaseDialog* dialog : findChildren<BaseDialog>()) dialog->resize(event);
}

void Shading::open(const std::shared_ptr<BaseDialog>& dialog, BaseDialog::Params params) {
    dialog->setParams(std::move(params));
    addChild(dialog);
    update();
}

void Shading::update() {
    // Every child but the fade counts as a dialog. With two open, the fade goes to index 1: lower
    // dialog, fade, upper dialog.
    const int dialogs = get_numChildren() - 1;
    if (dialogs > 0) setChildIndex(*fade, dialogs - 1);
    fade->set_visible(dialogs > 0);
}

}  // namespace launcher
