/*
 * Puts a module on the stage and takes it off again with all its leftovers.
 */
#include "shell/module_frame.h"

namespace shell {

void ModuleFrame::load(const platform::ModuleBytes& bytes) {
    loader_ = std::make_shared<platform::Loader>(timeline.runtime);
    loader_->loadBytes(bytes);
    addChild(loader_);
    timeline.watch.show(host());
}

void ModuleFrame::removeLoader() {
    // The module must still be there to hear this, so it goes out before the unloading.
    host().dispatch(platform::HostStage::UNLOAD);
    loader_->unload();
    const auto children = host().children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (child->get() != &timeline) host().removeChild(**child);
    }
}

}  // namespace shell
