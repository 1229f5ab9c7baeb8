/*
 * Shows a draw list in a window through SDL's renderer. A frame clears the screen, turns each
 * batch into triangles for a single geometry call, and is presented only if all of them succeed.
 * Colours are premultiplied by alpha, and the blend modes are composed to match. Textures are
 * cached by picture across frames, and those of pictures that are gone are dropped when the next
 * frame begins.
 */
#include "platform/sdl/gpu_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/color.h"

namespace platform {
namespace {

/// For premultiplied sources over an opaque screen, whose alpha is left alone.
SDL_BlendMode blendWith(SDL_BlendFactor source, SDL_BlendFactor screen) {
    // The factors zero and one for alpha keep the screen's own value.
    return SDL_ComposeCustomBlendMode(source, screen, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// Each mode must leave the screen as it was where the source is transparent. Multiply therefore
// adds the uncovered share: a source of 0.5 at half alpha is stored as 0.25, and over 0.8 it gives
// 0.25 * 0.8 + 0.8 * 0.5 = 0.6, midway between 0.8 and the full product of 0.4.
SDL_BlendMode toSdl(BlendMode mode) {
    constexpr SDL_BlendFactor UNCOVERED = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    switch (mode) {
        case BlendMode::Add:
            return blendWith(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
        case BlendMode::Multiply:
            return blendWith(SDL_BLENDFACTOR_DST_COLOR, UNCOVERED);
        case BlendMode::Screen:
            return blendWith(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR);
        case BlendMode::Erase:
            return blendWith(SDL_BLENDFACTOR_ZERO, UNCOVERED);
        case BlendMode::Normal:
            break;
    }
    return blendWith(SDL_BLENDFACTOR_ONE, UNCOVERED);
}

// SDL multiplies a texture by the vertex colour. White premultiplied by the patch's alpha scales
// all four channels alike, which is what fading a premultiplied picture takes.
SDL_Color tintOf(const Patch& patch) {
    constexpr std::uint32_t WHITE = 0xffffff;
    Color color = Color::of(patch.picture ? WHITE : patch.color);
    color.alpha = static_cast<std::uint8_t>(std::lround(patch.alpha * Color::FULL));
    color = color.premultiplied();
    return {color.red, color.green, color.blue, color.alpha};
}

/// SDL refuses a whole batch for one coordinate that rounding has pushed outside the texture.
SDL_FPoint textureCoordinates(const Patch& patch, Vec2 onScreen) {
    if (!patch.picture) return {};
    const Vec2 point = patch.screenToPicture(onScreen);
    return {static_cast<float>(std::clamp(point.x / patch.picture->width(), 0.0, 1.0)),
            static_cast<float>(std::clamp(point.y / patch.picture->height(), 0.0, 1.0))};
}

// Cuts each outline into a fan around its first corner, which fits convex outlines. Four corners
// give the triangles 0-1-2 and 0-2-3, so six vertices; fewer than three corners give none.
std::vector<SDL_Vertex> trianglesOf(Batch batch) {
    std::vector<SDL_Vertex> vertices;
    for (const Patch& patch : batch) {
        const Outline& outline = patch.outline;
        const SDL_Color tint = tintOf(patch);
        for (std::size_t last = 2; last < outline.size(); ++last) {
            for (const Vec2 corner : {outline[0], outline[last - 1], outline[last]}) {
                const SDL_FPoint position{static_cast<float>(corner.x),
                                          static_cast<float>(corner.y)};
                vertices.push_back({position, tint, textureCoordinates(patch, corner)});
            }
        }
    }
    return vertices;
}

}  // namespace

std::unique_ptr<GpuDrawing> GpuDrawing::open(SDL_Window* window) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return nullptr;
    // The object owns the renderer from here on, so the early return below destroys it too.
    auto drawing = std::make_unique<GpuDrawing>(renderer);
    // A trial: a renderer that cannot compose this mode refuses it here rather than in the middle
    // of a frame.
    if (SDL_SetRenderDrawBlendMode(renderer, toSdl(BlendMode::Screen)) != 0) return nullptr;
    return drawing;
}

Size GpuDrawing::size() const {
    Size size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
}

bool GpuDrawing::show(const DrawList& frame) {
    // Ordering by owner keeps the keys in place even after their pictures have died, so expired
    // entries can be found and erased.
    std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
    constexpr Color BACKGROUND = Color::of(BACKGROUND_COLOR);
    SDL_SetRenderDrawColor(renderer_.get(), BACKGROUND.red, BACKGROUND.green, BACKGROUND.blue,
                           BACKGROUND.alpha);
    SDL_RenderClear(renderer_.get());
    for (const Batch batch : frame.batches()) {
        // Leaves before presenting, so a half-drawn frame is not shown.
        if (!draw(batch)) return false;
    }
    SDL_RenderPresent(renderer_.get());
    return true;
}

bool GpuDrawing::draw(Batch batch) {
    // Only the first patch is asked for picture and blend mode, so a batch must share both.
    const Patch& first = batch.front();
    SDL_Texture* texture = nullptr;
    if (first.picture) {
        texture = textureOf(first.picture);
        if (!texture) return false;
        // SDL takes the mode from the texture if there is one and from the renderer otherwise. It
        // is set for each batch, since one picture may be drawn in several modes.
        SDL_SetTextureBlendMode(texture, toSdl(first.blendMode));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), toSdl(first.blendMode));
    }
    const auto vertices = trianglesOf(batch);
    return SDL_RenderGeometry(renderer_.get(), texture, vertices.data(),
                              static_cast<int>(vertices.size()), nullptr, 0) == 0;
}

SDL_Texture* GpuDrawing::textureOf(const std::shared_ptr<const BitmapData>& picture) {
    auto& [texture, revision] = textures_[picture];
    if (!texture) {
        texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STATIC, picture->width(),
                                        picture->height()));
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    // A new entry has no revision, which differs from any number, so its first use uploads the
    // pixels. Later uses upload only after the picture's revision has moved.
    if (std::exchange(revision, picture->revision()) != picture->revision()) {
        // SDL wants the length of a row in bytes: 100 pixels of four bytes make 400.
        const int pitch = picture->width() * static_cast<int>(sizeof(std::uint32_t));
        SDL_UpdateTexture(texture.get(), nullptr, picture->pixels().data(), pitch);
    }
    return texture.get();
}

}  // namespace platform
