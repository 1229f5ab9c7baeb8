#include "core/gpu/gpu_atlases.h"

#include <string>
#include <utility>

#include "core/utils/array_utils.h"

namespace core {
namespace {

/// Whole frames must add up to a whole interval in spite of rounding.
constexpr double INTERVAL_TOLERANCE = 1e-9;

int takeLast(std::vector<int>& list) {
    const int last = list.back();
    list.pop_back();
    return last;
}

}  // namespace

/// An image that counts as a use of its atlas while it is on the renderer's stage.
class GpuAtlases::CountedImage final : public platform::Image {
public:
    CountedImage(std::shared_ptr<const platform::TextureAtlas> texture, platform::Rect region,
                 int atlas, const std::shared_ptr<UseCounts>& counts)
        : Image(std::move(texture), region),
          arrival_(addedToStage.connect([=] { ++(*counts)[atlas]; })),
          departure_(removedFromStage.connect([=] {
              if (counts->contains(atlas)) --counts->at(atlas);
          })) {
        name = std::to_string(atlas);
    }

private:
    platform::Subscription arrival_;
    platform::Subscription departure_;
};

std::shared_ptr<platform::TextureAtlas> GpuAtlases::createAtlas(int atlas, Bitmap bitmap) {
    auto& texture = textures_atlas[atlas];
    if (!texture) texture = std::make_shared<platform::TextureAtlas>(std::move(bitmap));
    return texture;
}

std::shared_ptr<platform::Image> GpuAtlases::createImage(int imageIndex, int atlas, Bitmap bitmap,
                                                         platform::Rect region) {
    const auto texture = createAtlas(atlas, std::move(bitmap));
    const std::string regionName = std::to_string(imageIndex);
    const auto known = texture->region(regionName);
    if (!known) texture->addRegion(regionName, region);
    return std::make_shared<CountedImage>(texture, known.value_or(region), atlas, using_textures);
}

std::optional<int> GpuAtlases::useCount(int atlas) const {
    const auto found = using_textures->find(atlas);
    return found == using_textures->end() ? std::nullopt : std::optional(found->second);
}

void GpuAtlases::loadTextures(std::vector<int> needed, double seconds, BitmapSource source,
                              Progress progress) {
    on_load_progress = std::move(progress);
    on_get_bitmap_data = std::move(source);
    remove_atlas_list.clear();
    for (const auto& [atlas, count] : *using_textures) {
        if (!ArrayUtils::isArray(needed, atlas)) remove_atlas_list.push_back(atlas);
    }
    add_atlas_index_list = std::move(needed);
    current_load = 0;
    total_load = static_cast<int>(remove_atlas_list.size() + add_atlas_index_list.size());
    // An endless interval, left by a request with nothing to do, would hold up the next for ever.
    LOAD_INTERVAL = total_load > 0 ? seconds / total_load : 0;
}

void GpuAtlases::advanceLoader(platform::HostStage& host) {
    if (!on_load_progress) return;
    load_interval -= 1 / platform::HostStage::FRAME_RATE;
    if (load_interval > INTERVAL_TOLERANCE) return;
    load_interval = LOAD_INTERVAL;
    loadStep(host);
    ++current_load;
    // A copy, since the report may start another request.
    const Progress report = on_load_progress;
    report(current_load, total_load);
    // A request that the report has started has made no step yet, and goes on.
    if (current_load > 0 && current_load >= total_load) on_load_progress = nullptr;
}

void GpuAtlases::loadStep(platform::HostStage& host) {
    if (!remove_atlas_list.empty()) {
        const int atlas = takeLast(remove_atlas_list);
        if (useCount(atlas).value_or(0) <= 0) {
            using_textures->erase(atlas);
            textures_atlas.erase(atlas);
        }
        host.dispatch(EVENT_DISPOSE_ATLAS, std::to_string(atlas));
    } else if (!add_atlas_index_list.empty()) {
        const int atlas = takeLast(add_atlas_index_list);
        createAtlas(atlas, on_get_bitmap_data(atlas));
    }
}

}  // namespace core
