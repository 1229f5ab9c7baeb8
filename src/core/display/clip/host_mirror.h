#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/gpu/gpu_object.h"
#include "platform/display/container.h"
#include "platform/display/text_field.h"

namespace core {

class Clip;

/// The host objects that show one clip: in the GPU renderer, or without it in the host's own
/// display list. They are made on first use, and every change of the clip is written to them at
/// once.
class HostMirror {
public:
    explicit HostMirror(Clip& clip) : clip_(clip) {}

    platform::Container& getNativeContainer();
    platform::Container& getNativeChilds();
    GpuSprite& s_getNativeContainer();
    /// On the GPU path the children's containers follow the placeholder in the container itself.
    GpuSprite& s_getNativeChilds() { return s_getNativeContainer(); }

    /// Calls `change` with the clip's container, of either path.
    template <class Change>
    void write(const Change& change) {
        switch (path()) {
            case Path::Gpu:
                return change(s_getNativeContainer());
            case Path::Native:
                return change(getNativeContainer());
            case Path::None:
                return;
        }
    }

    void addChild(Clip& child);
    void removeChild(Clip& child);
    void setChildIndex(Clip& child, int index);
    /// Brings the order of the children's containers in line with the clip's children.
    void updateNativeChilds();

    void showGraphics();
    void showMask();
    void showText(const std::string& text);
    platform::Rect textBounds();

private:
    enum class Path { None, Gpu, Native };

    Path path() const;
    bool showsAt(Clip& child, int index);
    void showGpuGraphics(const Graphics& graphics);
    void showNativeGraphics(const Graphics& graphics);
    void moveToNative();

    Clip& clip_;

    std::shared_ptr<platform::Container> native_container;
    std::shared_ptr<platform::Container> native_childs;
    std::shared_ptr<platform::TextField> native_text_field;

    std::optional<GpuSprite> s_native_container;
    std::optional<GpuSprite> s_native_childs;  ///< the placeholder
    std::optional<GpuImage> s_native_bitmap;
    std::optional<GpuTextField> s_native_text_field;
};

}  // namespace core
