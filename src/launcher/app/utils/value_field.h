#pragma once

#include <memory>
#include <string_view>

#include "core/display/clip/clip_frame/frame_item.h"
#include "core/display/common/node.h"
#include "launcher/config/structure.h"

namespace launcher {

/// A number as a row of digit pictures, of the set that its description holds.
class ValueField : public core::Node {
public:
    enum Align { ALIGN_CENTER, ALIGN_RIGHT, ALIGN_LEFT };

    /// A character that the digit set has no frame for shows as 0.
    void setText(std::string_view text, double spacing);
    void setValue(int value, double spacing);

    Align align = ALIGN_CENTER;

protected:
    void construct() override;

private:
    std::shared_ptr<core::Clip> makeDigit(char16_t character) const;

    core::FrameItemDynamic::Factory number_class;
};

// The digit sets: frame n shows the digit n.

class BlueNumberSet final : public core::Clip {
    void describe() override { Structure::S_BlueNumberSet(*this); }
};

class RedNumberSet final : public core::Clip {
    void describe() override { Structure::S_RedNumberSet(*this); }
};

}  // namespace launcher
