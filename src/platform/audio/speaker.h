#pragma once

namespace platform {

class Mixer;

/// A sound device. It pulls sound from a mixer until it is destroyed.
class Speaker {
public:
    enum class State { Closed, Opening, Playing, Missing };

    virtual ~Speaker() = default;

    /// Returns at once; `state` tells how it went.
    virtual void open(Mixer& mixer) = 0;
    virtual State state() const = 0;
};

}  // namespace platform
