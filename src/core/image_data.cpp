/*
 * Answers an image index with a region. `files.params` names the atlas and rectangle,
 * `getBitmapData` builds the atlas on demand, and `cutRegion` keeps the rectangle for the GPU or
 * copies its pixels for the host. Pictures added at run time, downloads included, extend the same
 * tables behind the embedded ones, so indexes already handed out stay valid. When the GPU loader
 * lets go of an embedded atlas, its bitmap is released here and rebuilt on the next request.
 */
#include "core/image_data.h"

#include <utility>

#include "core/gpu/gpu_root.h"
#include "core/stage.h"
#include "core/utils/array_utils.h"
#include "core/utils/math_utils.h"
#include "platform/net/network.h"

namespace core {

ImageData::ImageData(platform::Runtime& runtime, const Stage& stage, ImageFiles files)
    : files(std::move(files)),
      runtime_(runtime),
      stage_(stage),
      bitmap_data_list(this->files.class_list.size()) {}

void ImageData::init() {
    disposals_ = stage_.stage.listen(EVENT_DISPOSE_ATLAS,
                                     [this](const std::string& atlas) { on_dispose_atlas(atlas); });
}

void ImageData::unload() {
    disposals_.reset();
    loaded_list.clear();
}

std::shared_ptr<const ClipCache> ImageData::getImageByIndex(int index) {
    if (index < 0 || index >= std::ssize(files.params)) return nullptr;
    auto& region = images[index];
    if (!region) region = cutRegion(index);
    return region;
}

std::shared_ptr<const ClipCache> ImageData::cutRegion(int index) {
    const auto [atlas, x, y, width, height] = files.params[index];
    Bitmap bitmap = getBitmapData(atlas);
    // On both paths alike, a region of an unknown atlas has no picture, even where a picture added
    // later takes the atlas's number: that picture is no atlas that the row's cut was meant for.
    if (!bitmap) {
        return std::make_shared<ClipCache>(*this, nullptr, ClipCache::NO_ATLAS, x, y, width,
                                           height);
    }
    // The region keeps its place in the shared atlas, so no pixels are copied.
    if (stage_.usingGpu) {
        return std::make_shared<ClipCache>(*this, nullptr, atlas, x, y, width, height);
    }
    // A region of the atlas's own size shares its bitmap. Any other gets a copy, whose origin is
    // 0, 0 and no longer x, y.
    if (width != bitmap->width() || height != bitmap->height()) {
        auto copy = std::make_shared<platform::BitmapData>(width, height, true, 0);
        copy->copyPixels(*bitmap, x, y);
        bitmap = std::move(copy);
    }
    return std::make_shared<ClipCache>(*this, std::move(bitmap), index, 0, 0, width, height);
}

ImageData::Bitmap ImageData::getBitmapData(int atlas) {
    if (atlas < 0 || atlas >= std::ssize(bitmap_data_list)) return nullptr;
    Bitmap& bitmap = bitmap_data_list[atlas];
    if (!bitmap) {
        // Only embedded atlases get here: added pictures lie behind them in the list, and their
        // slots are never emptied.
        const ImageFiles::Atlas& row = files.class_list.at(atlas);
        bitmap = runtime_.withHeadStart(
            row.bitmap_class(row.width, row.height, row.transparent, row.fill));
    }
    return bitmap;
}

bool ImageData::isExternBitmapData(int atlas) const {
    return atlas >= std::ssize(files.class_list);
}

int ImageData::addExternBitmap(Bitmap bitmap, const std::string& key) {
    // Both numbers are taken before the tables grow: with 40 rows and 3 atlases, the picture
    // becomes image 40 on atlas 3.
    const auto index = static_cast<int>(files.params.size());
    const auto atlas = static_cast<int>(bitmap_data_list.size());
    files.params.push_back({atlas, 0, 0, bitmap->width(), bitmap->height()});
    bitmap_data_list.push_back(std::move(bitmap));
    extern_image_index.set(key, index);
    return index;
}

void ImageData::loadExternImage(const std::string& path, const Handler& onload) {
    const bool requested = loaded_list.contains(path);
    // The index alone is not enough, since `addExternBitmap` can also file a key that was never
    // requested here.
    if (const int* index = extern_image_index.find(path); requested && index) {
        EventData loaded(EVENT_LOAD, *index);
        return onload(loaded);
    }
    // The waiter is added before the download starts, so even an immediate answer finds it.
    // Requests made meanwhile join it and start no second download.
    extern_events[path].addEventListener(EVENT_LOAD, onload);
    if (requested) return;
    loaded_list[path] = runtime_.network().getPicture(
        path, [this, path](Bitmap bitmap) { onExternImage(path, std::move(bitmap)); });
}

void ImageData::onExternImage(const std::string& path, Bitmap bitmap) {
    if (!bitmap || downloadedPixels_ + bitmap->pixels().size() > MOST_DOWNLOADED_PIXELS) {
        // Nobody is answered, and the next request of the address tries again.
        extern_events.erase(path);
        loaded_list.erase(path);
        return;
    }
    downloadedPixels_ += bitmap->pixels().size();
    const int index = addExternBitmap(std::move(bitmap), path);
    // The dispatcher leaves the map before it runs, so a handler may request pictures without
    // changing the waiters being called.
    extern_events.extract(path).mapped().invoke(EventData(EVENT_LOAD, index));
}

void ImageData::createAtlas(int atlas) {
    if (stage_.gpu) stage_.gpu->createAtlas(atlas, getBitmapData(atlas));
}

void ImageData::loadAllTextures() {
    for (int atlas = 0; !isExternBitmapData(atlas); ++atlas) createAtlas(atlas);
}

void ImageData::loadTextures(const std::vector<int>& frames, double seconds,
                             std::function<void(int done, int total)> onProgress) {
    // Without the GPU there are no textures to make, so the caller is told at once that one of one
    // is done.
    if (!stage_.gpu) return onProgress(1, 1);
    std::vector<int> needed;
    for (const int frame : frames) {
        for (const int atlas : files.by_frames.at(frame)) ArrayUtils::addToArray(needed, atlas);
    }
    stage_.gpu->loadTextures(
        std::move(needed), seconds, [this](int atlas) { return getBitmapData(atlas); },
        std::move(onProgress));
}

void ImageData::on_dispose_atlas(const std::string& atlasText) {
    const int atlas = MathUtils::StrToInt(atlasText);
    // An added picture has no row in `class_list` to be rebuilt from, so its bitmap must stay.
    if (stage_.usingGpu && atlas >= 0 && !isExternBitmapData(atlas))
        bitmap_data_list[atlas].reset();
}

}  // namespace core
