/*
 * Carries a clip's state to host objects on one of two sides, GPU or native. For most operations
 * path() picks the side anew on each call, so a clip can change sides during its life. When a clip
 * that already has a GPU container is first asked for a native one, its state, children, graphic
 * and mask are written to the native side. The container getters don't look at the path before
 * making objects, so callers choose the side first.
 */
#include "core/display/clip/host_mirror.h"

#include "core/display/clip.h"
#include "core/module.h"
#include "platform/display/bitmap.h"

namespace core {

platform::Container& HostMirror::getNativeContainer() {
    if (!native_container) {
        native_container = std::make_shared<platform::Container>();
        native_childs = std::make_shared<platform::Container>();
        native_container->addChild(native_childs);
        // A GPU container shows that the clip was on the other side before. Both native members
        // must be set by now, since moveToNative comes back through this getter and would
        // otherwise start over.
        if (s_native_container && path() == Path::Native) moveToNative();
    }
    return *native_container;
}

platform::Container& HostMirror::getNativeChilds() {
    // Called for its side effect: the container and its child list are made together.
    getNativeContainer();
    return *native_childs;
}

GpuSprite& HostMirror::s_getNativeContainer() {
    if (!s_native_container) s_native_container.emplace().addChild(s_native_childs.emplace());
    return *s_native_container;
}

void HostMirror::addChild(Clip& child) {
    if (path() == Path::Gpu) {
        // The parent's list refers to the very sprite held in the child's mirror, which is why
        // showsAt can compare addresses.
        s_getNativeChilds().addChild(child.host.s_getNativeContainer());
    } else if (path() == Path::Native) {
        getNativeChilds().addChild(child.host.getNativeContainer().shared_from_this());
    }
}

void HostMirror::removeChild(Clip& child) {
    if (path() == Path::Gpu) {
        s_getNativeChilds().removeChild(child.host.s_getNativeContainer());
    } else if (path() == Path::Native) {
        getNativeChilds().removeChild(child.host.getNativeContainer());
    }
}

void HostMirror::setChildIndex(Clip& child, int index) {
    if (path() == Path::Gpu) {
        s_getNativeChilds().setChildIndex(child.host.s_getNativeContainer(), index);
    } else if (path() == Path::Native) {
        getNativeChilds().setChildIndex(child.host.getNativeContainer(), index);
    }
}

// Places are settled from 0 upwards, and a child already in place costs no move. On the native
// path, C A B that should be A B C becomes A C B at step 0 and A B C at step 1; step 2 finds C in
// place.
void HostMirror::updateNativeChilds() {
    if (path() == Path::None) return;
    for (int i = 0; i < clip_.get_numChildren(); ++i) {
        if (Clip& child = *clip_.getChildAt(i); !showsAt(child, i)) setChildIndex(child, i);
    }
}

void HostMirror::showGraphics() {
    if (!clip_.graphics) return;
    if (path() == Path::Gpu) {
        showGpuGraphics(*clip_.graphics);
    } else if (path() == Path::Native) {
        showNativeGraphics(*clip_.graphics);
    }
}

void HostMirror::showMask() {
    // Stays empty for a clip without a mask_rect, and is still written, so that removing a mask
    // reaches the host too.
    std::optional<platform::Rect> mask;
    if (const auto& box = clip_.mask_rect) mask = {box->x, box->y, box->width, box->height};
    if (path() == Path::Gpu) {
        s_getNativeContainer().set_maskRect(mask);
    } else if (path() == Path::Native) {
        getNativeContainer().set_mask(mask);
    }
}

void HostMirror::showText(const std::string& text) {
    // Goes by the fields that exist and not by path(), since both can exist after a move to the
    // native side. With neither made yet nothing is written.
    if (s_native_text_field) s_native_text_field->set_text(text);
    if (native_text_field) native_text_field->set_text(text);
}

platform::Rect HostMirror::textBounds() {
    // The native field comes first because a GPU field left from before the move still exists.
    // Without a text field the result is an empty rectangle.
    if (native_text_field) return native_text_field->textBounds();
    return s_native_text_field ? s_native_text_field->get_textBounds() : platform::Rect{};
}

HostMirror::Path HostMirror::path() const {
    // An abstract clip is answered before its module is asked for, and gets no host objects
    // through the operations that check the path.
    if (clip_.abstractClass) return Path::None;
    return clip_.module().stage.usingGpu ? Path::Gpu : Path::Native;
}

bool HostMirror::showsAt(Clip& child, int index) {
    if (path() == Path::Gpu) {
        return s_getNativeChilds().getChildAt(index) == &child.host.s_getNativeContainer();
    }
    // Each child must have been added to this list before its order is checked, as at() throws for
    // an index past the end.
    return getNativeChilds().children().at(index).get() == &child.host.getNativeContainer();
}

void HostMirror::showGpuGraphics(const Graphics& graphics) {
    // A handler that unloads its module runs on without the bridge, and may still make sprites.
    GpuRoot* bridge = clip_.module().stage.gpu.get();
    // Without the bridge an image is left out, for it fails the text test below as well. Text
    // doesn't need the bridge.
    if (graphics.type == Graphics::TYPE_IMAGE && bridge) {
        s_getNativeContainer().addChild(
            s_native_bitmap.emplace(*bridge, graphics.index, *graphics.image));
    } else if (graphics.isText()) {
        s_getNativeContainer().addChild(s_native_text_field.emplace(graphics));
    }
}

void HostMirror::showNativeGraphics(const Graphics& graphics) {
    if (graphics.type == Graphics::TYPE_IMAGE) {
        // From the registry, since the graphic's own region may have been cut for the GPU.
        const auto region = clip_.module().imageData.getImageByIndex(graphics.index);
        getNativeContainer().addChild(std::make_shared<platform::Bitmap>(region->get_image()));
    } else if (graphics.isText()) {
        // Kept in a member, unlike the bitmap below the same container, because showText and
        // textBounds need it later.
        native_text_field = std::make_shared<platform::TextField>(
            graphics.textBox(), graphics.textFormat(), graphics.text);
        getNativeContainer().addChild(native_text_field);
    }
}

/// The GPU renderer has failed since this clip was made: shows it again in the host's display list.
void HostMirror::moveToNative() {
    // write() reaches one side only, so the new container has seen none of the earlier changes and
    // takes the clip's present values.
    native_container->set_x(clip_.x);
    native_container->set_y(clip_.y);
    native_container->set_scaleX(clip_.scaleX);
    native_container->set_scaleY(clip_.scaleY);
    native_container->set_rotation(clip_.rotation);
    native_container->set_alpha(clip_.alpha);
    native_container->set_visible(clip_.visible);
    native_container->set_blendMode(clip_.blendMode);
    // Asking a child for its native container makes it move in the same way if it had a GPU one,
    // so the call works down through the whole branch.
    for (const auto& child : clip_.children) addChild(*child);
    showGraphics();
    showMask();
}

}  // namespace core
