#pragma once

#include <memory>

#include "platform/display/container.h"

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
    Rect viewport() const;
    void set_viewport(Rect viewport);

    /// The root is on the renderer's stage from here on.
    Signal<> rootCreated;
    /// There is no GPU, or it was lost for good.
    Signal<> fatalError;
};

}  // namespace platform
