/*
 * Starts decoding picture files ahead of need and later swaps an undecoded picture for the
 * finished one, matched by the address of its file.
 */
#include "platform/display/early_pictures.h"

namespace platform {

void EarlyPictures::add(std::span<const Bytes> files) {
    for (const Bytes file : files) {
        auto& picture = pictures_[file.data()];
        // A file that was added before keeps its first result and is not decoded again.
        if (!picture.valid()) picture = std::async(decodePicture, file);
    }
}

std::shared_ptr<const BitmapData> EarlyPictures::exchange(
    std::shared_ptr<const BitmapData> picture) const {
    const auto entry = pictures_.find(picture->undecodedFile().data());
    if (entry == pictures_.end()) return picture;
    // Waits here if the decoding is not finished. A failed decoding or a different size returns
    // the caller's own picture.
    const auto& decoded = entry->second.get();
    return decoded && decoded->size() == picture->size() ? decoded : picture;
}

}  // namespace platform
