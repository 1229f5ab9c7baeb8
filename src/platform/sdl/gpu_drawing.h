#pragma once

#include <SDL.h>

#include <map>
#include <memory>

#include "platform/handle.h"
#include "platform/render/draw_list.h"

namespace platform {

/// Draws frames in a window with the GPU, one call to a batch. A picture is uploaded when it is
/// first drawn or has changed, and its texture lasts as long as the picture.
class GpuDrawing {
public:
    /// Null when the window has no GPU that knows all the blend modes.
    static std::unique_ptr<GpuDrawing> open(SDL_Window* window);

    explicit GpuDrawing(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// In pixels.
    Size size() const;
    /// False when the GPU cannot draw the frame.
    bool show(const DrawList& frame);

private:
    struct Texture {
        Handle<SDL_Texture, SDL_DestroyTexture> handle;
        std::optional<unsigned> revision;
    };

    bool draw(Batch batch);
    SDL_Texture* textureOf(const std::shared_ptr<const BitmapData>& picture);

    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::map<std::weak_ptr<const BitmapData>, Texture, std::owner_less<>> textures_;
};

}  // namespace platform
