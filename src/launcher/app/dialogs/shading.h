#pragma once

#include <memory>
#include <utility>

#include "launcher/app/dialogs/base_dialog.h"
#include "launcher/config/structure.h"

namespace launcher {

/// The dialog layer: a stack of dialogs, with a fade directly beneath the topmost one. The fade
/// dims and blocks all that is under it, and a tap on it closes that dialog. The static functions
/// do nothing in a module that has no layer.
class Shading final : public core::Node {
public:
    template <std::derived_from<BaseDialog> T>
    static void createDialog(core::Module& owner, BaseDialog::Params params = {}) {
        if (const auto layer = this_(owner)) layer->open(layer->make<T>(), std::move(params));
    }
    /// Both return the topmost dialog, or null when none is open.
    static BaseDialog* getLastDialog(core::Module& owner);
    static BaseDialog* hideLastDialog(core::Module& owner);
    static void updateShading(core::Module& owner);

    core::Clip* fade = nullptr;

private:
    static std::shared_ptr<Shading> this_(core::Module& owner);

    void describe() override { Structure::S_Shading(*this); }
    void construct() override;
    void addToRoot(core::Event& event) override;
    void removeFromRoot(core::Event& event) override;
    void resize(core::Event& event) override;
    void mouseClick(core::MouseEvent& /*event*/) override { hideLastDialog(module()); }

    void open(const std::shared_ptr<BaseDialog>& dialog, BaseDialog::Params params);
    void update();
};

}  // namespace launcher
