#pragma once

#include <memory>

#include "platform/display/stage_root.h"

namespace platform {

class Runtime;

/// One module's use of the GPU. Its picture lies beneath the host's display objects.
class Renderer {
public:
    /// The renderer's own stage keeps the size that the host stage has now, whatever the viewport.
    Renderer(Runtime& runtime, std::shared_ptr<Container> root);

    /// Reports `rootCreated` or `fatalError` on a later frame.
    void start();
    /// Nothing is drawn or reported any more. Destruction stops the renderer too.
    void stop();

    /// The part of the host stage over which the renderer's own stage is stretched.
    Rect viewport() const { return viewport_; }
    void set_viewport(Rect viewport) { viewport_ = viewport; }

    /// The root is on the renderer's stage from here on.
    Signal<> rootCreated;
    /// There is no GPU, or it was lost for good.
    Signal<> fatalError;

private:
    void reportStart();
    void fail();
    void paint(Painter& painter) const;

    Runtime& runtime_;
    std::shared_ptr<Container> root_;
    StageRoot stage_;
    Rect stageArea_;
    Rect viewport_;
    Subscription starting_;
    Subscription drawing_;
    Subscription loss_;
};

}  // namespace platform
