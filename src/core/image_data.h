#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/image_files.h"
#include "core/display/clip/clip_cache.h"
#include "core/events/event_dispatcher.h"
#include "core/gpu/gpu_atlases.h"
#include "core/types/object.h"
#include "platform/runtime.h"

namespace core {

class Stage;

/// A module's pictures by image index: regions of its embedded atlases, which are built on first
/// use, and pictures added while it runs.
class ImageData {
public:
    using Bitmap = std::shared_ptr<const platform::BitmapData>;

    static constexpr std::string_view EVENT_DISPOSE_ATLAS = GpuAtlases::EVENT_DISPOSE_ATLAS;
    /// The `EventData` that `loadExternImage` answers with. Its data is the image index, an int.
    static constexpr std::string_view EVENT_LOAD = "load";
    static constexpr std::string_view base_path = "data/images/";
    /// For all downloads together. A few kilobytes of file can unpack to megabytes, so a server
    /// could otherwise fill the memory.
    static constexpr std::size_t MOST_DOWNLOADED_PIXELS = 8 << 20;

    ImageData(platform::Runtime& runtime, const Stage& stage, ImageFiles files);

    void init();
    void unload();

    /// Null for an index without a row.
    std::shared_ptr<const ClipCache> getImageByIndex(int index);
    /// Regions are cut differently for the two drawing paths, so a change of path drops them.
    void forgetRegions() { images.clear(); }
    /// Null for an atlas that there is not.
    Bitmap getBitmapData(int atlas);
    bool isExternBitmapData(int atlas) const;

    /// Adds a picture as an atlas of its own, and returns its image index.
    int addExternBitmap(Bitmap bitmap, const std::string& key);
    /// Downloads each address once, or again after a failure. `onload` is called at once for a
    /// picture that is already here, and never for one that fails or that there is no room for:
    /// such a failure lets go of its waiters.
    void loadExternImage(const std::string& path, const Handler& onload);

    void createAtlas(int atlas);
    void loadAllTextures();
    /// Spreads the making of the atlases that these root frames need over `seconds`.
    void loadTextures(const std::vector<int>& frames, double seconds,
                      std::function<void(int done, int total)> onProgress);

    ImageFiles files;
    Object<std::string, int> extern_image_index;

private:
    std::shared_ptr<const ClipCache> cutRegion(int index);
    void onExternImage(const std::string& path, Bitmap bitmap);
    void on_dispose_atlas(const std::string& atlasText);

    platform::Runtime& runtime_;
    const Stage& stage_;
    std::map<int, std::shared_ptr<const ClipCache>> images;
    std::vector<Bitmap> bitmap_data_list;
    std::map<std::string, platform::Subscription> loaded_list;
    std::map<std::string, EventDispatcher> extern_events;
    std::size_t downloadedPixels_ = 0;
    platform::Subscription disposals_;
};

}  // namespace core
