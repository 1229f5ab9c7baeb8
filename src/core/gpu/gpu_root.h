#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/gpu/gpu_atlases.h"
#include "platform/display/container.h"
#include "platform/display/text_field.h"
#include "platform/render/renderer.h"
#include "platform/runtime.h"

namespace core {

/// The renderer's root sprite, under which the module's root clip hangs.
class GpuGame final : public platform::Container {};

/// The framework's one contact with the GPU renderer. It is an empty container on the host stage:
/// being added there starts the renderer.
class GpuRoot final : public platform::Container, public GpuAtlases {
public:
    using Item = platform::DisplayObject;

    explicit GpuRoot(platform::Runtime& runtime);

    bool isDeviceRuntime() const { return runtime_.isDevice(); }
    bool isDesktop() const { return !isDeviceRuntime(); }

    /// Fits a design window of this size into the host stage.
    void resize(int width, int height, bool stretchable);
    void unload();
    void addInRoot(std::shared_ptr<Item> item);

    // What the wrappers do to the renderer's objects. It is safe after the renderer has stopped.
    static std::shared_ptr<Container> createSprite() { return std::make_shared<Container>(); }
    static void addChildIn(Container& sprite, Item& item) {
        sprite.addChild(item.shared_from_this());
    }
    static void removeChildFrom(Container& sprite, Item& item) { sprite.removeChild(item); }
    static void setSpriteChildIndex(Container& sprite, Item& item, int index) {
        sprite.setChildIndex(item, index);
    }
    static void setX(Item& item, double x) { item.set_x(x); }
    static void setY(Item& item, double y) { item.set_y(y); }
    static void setScaleX(Item& item, double scale) { item.set_scaleX(scale); }
    static void setScaleY(Item& item, double scale) { item.set_scaleY(scale); }
    static void setAlpha(Item& item, double alpha) { item.set_alpha(alpha); }
    static void setRotation(Item& item, double radians) { item.set_radians(radians); }
    static void setVisible(Item& item, bool visible) { item.set_visible(visible); }
    static void setBlendMode(Item& item, std::string_view mode) { item.set_blendMode(mode); }
    /// Only a sprite can be clipped.
    static void setClipRect(Item& item, std::optional<platform::Rect> rect);
    static std::shared_ptr<platform::TextField> createTextField(platform::Size box,
                                                                std::string text,
                                                                platform::TextFormat format);
    static void textFieldSetText(platform::TextField& field, std::string text) {
        field.set_text(std::move(text));
    }
    static platform::Rect textFieldtextBounds(const platform::TextField& field) {
        return field.textBounds();
    }

    std::function<void()> on_start;
    /// Called after a renderer error, once the bridge has unloaded itself.
    std::function<void()> on_error;
    std::function<void()> on_unload;
    std::function<void(std::string_view)> on_trace;
    bool is_init = false;
    /// Null unless the renderer runs.
    std::shared_ptr<GpuGame> game_root;

private:
    void start();
    void onRootCreated();
    void onError();

    platform::Runtime& runtime_;
    /// Stopped at `unload` but kept, since the renderer's own error report may be the caller.
    std::optional<platform::Renderer> _gpu;
    /// The size of the renderer's own stage.
    std::optional<platform::Rect> init_rect;
    platform::Subscription arrival_;
    std::vector<platform::Subscription> listeners_;
};

}  // namespace core
