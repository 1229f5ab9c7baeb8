#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/host_stage.h"
#include "platform/render/texture_atlas.h"

namespace core {

/// The GPU bridge's texture atlases by atlas index: the images cut from them, how many of those
/// are on show, and a loader that exchanges atlases a step at a time.
class GpuAtlases {
public:
    using Bitmap = std::shared_ptr<const platform::BitmapData>;
    using BitmapSource = std::function<Bitmap(int atlas)>;
    using Progress = std::function<void(int done, int total)>;

    /// Sent on the host stage, with the atlas index, when the loader lets go of an atlas.
    static constexpr std::string_view EVENT_DISPOSE_ATLAS = "DISPOSE_ATLAS";

    /// The atlas of that index, made from the bitmap when there is none yet.
    std::shared_ptr<platform::TextureAtlas> createAtlas(int atlas, Bitmap bitmap);
    bool isAtlas(int atlas) const { return textures_atlas.contains(atlas); }
    /// An image index keeps the region that it was first given.
    std::shared_ptr<platform::Image> createImage(int imageIndex, int atlas, Bitmap bitmap,
                                                 platform::Rect region);
    /// The atlas's images on the renderer's stage. Nothing when none has ever been there.
    std::optional<int> useCount(int atlas) const;

    /// Over `seconds`, first lets go of the atlases that are not needed, then makes those that are.
    void loadTextures(std::vector<int> needed, double seconds, BitmapSource source,
                      Progress progress);

protected:
    /// One host frame of the loader.
    void advanceLoader(platform::HostStage& host);

private:
    using UseCounts = std::map<int, int>;
    class CountedImage;

    void loadStep(platform::HostStage& host);

    std::map<int, std::shared_ptr<platform::TextureAtlas>> textures_atlas;
    /// Shared with the images, which may outlive the bridge.
    std::shared_ptr<UseCounts> using_textures = std::make_shared<UseCounts>();

    Progress on_load_progress;  ///< empty while the loader is idle
    BitmapSource on_get_bitmap_data;
    std::vector<int> add_atlas_index_list;
    std::vector<int> remove_atlas_list;
    double LOAD_INTERVAL = 0;  ///< seconds between two steps
    double load_interval = 0;  ///< seconds left before the next
    int total_load = 0;
    int current_load = 0;
};

}  // namespace core
