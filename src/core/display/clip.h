#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/display/clip/clip_frame.h"
#include "core/display/clip/graphics.h"
#include "core/display/clip/host_mirror.h"
#include "core/events/event_dispatcher.h"
#include "core/types/matrix2d.h"
#include "core/types/point.h"
#include "core/types/rectangle.h"

namespace core {

class Module;

/// Makes a clip of a module. It is the only way to make one that works.
template <std::derived_from<Clip> T, class... Args>
std::shared_ptr<T> make(Module& owner, Args&&... args);

/// A node of the scene: a placement, children, an optional graphic and mask, and a timeline.
///
/// Fields are public to be read; they are written through the setters. Matrices and boxes are
/// rebuilt only when asked for. A parent owns its children, and a removed child lives on until the
/// current host event is over.
class Clip : public Listener, public std::enable_shared_from_this<Clip> {
public:
    static constexpr std::string_view BLEND_MODE_NORMAL = "normal";
    static constexpr std::string_view BLEND_MODE_ADD = "add";
    static constexpr std::string_view BLEND_MODE_MULTIPLY = "multiply";
    static constexpr std::string_view BLEND_MODE_SCREEN = "screen";
    static constexpr std::string_view BLEND_MODE_ERASE = "erase";

    static constexpr std::size_t MIN_MASK_POINT = 3;

    enum PlayState { STATE_STOP, STATE_PLAY, STATE_PLAY_BACK };

    ~Clip() override;

    /// Not available in a constructor or destructor.
    Module& module() const { return *module_; }
    /// Seconds per tick.
    double get_ifps() const;

    /// Makes another clip of the same module.
    template <std::derived_from<Clip> T, class... Args>
    std::shared_ptr<T> make(Args&&... args) const {
        return core::make<T>(module(), std::forward<Args>(args)...);
    }

    /// The tick, translation and scrolling types have one list for the whole module.
    void addEventListener(std::string_view type, const Handler& fn);
    void removeEventListener(std::string_view type, const Handler& fn);
    void clearEvent(std::string_view type) { eventDispatcher.clearEvent(type); }

    // Placement and look (clip.cpp). The setters return the value that holds.

    double set_x(double value);
    double set_y(double value);
    virtual double set_scaleX(double value);
    virtual double set_scaleY(double value);
    /// Clockwise, in degrees, folded into [-360, 360].
    double set_rotation(double degrees);
    double set_alpha(double value);
    bool set_visible(bool value);
    void set_blendMode(std::string_view mode);
    /// The own bounds times the scale: negative when mirrored, and blind to rotation.
    double get_width() { return get_rect().width * scaleX; }
    double get_height() { return get_rect().height * scaleY; }
    double set_width(double value);
    double set_height(double value);

    /// A clip's graphic is set once.
    void set_graphics(std::unique_ptr<Graphics> value);
    /// Masks the clip with the box around the points, when there are enough of them; fewer take
    /// an earlier mask away.
    void set_mask(std::vector<Point> points);
    void setMaskRect(double left, double top, double width, double height);
    void clearMask();
    bool isMask() const { return mask.size() >= MIN_MASK_POINT; }
    /// Cuts the subtree off from the host for good.
    void set_abstractClass(bool flag);

    // Transforms and bounds (clip_geometry.cpp). Global means the space of the tree's top clip.

    const Matrix2D& get_globalTransform();
    const Matrix2D& set_globalTransform(const Matrix2D& matrix);
    const Matrix2D& set_transform(const Matrix2D& matrix);
    [[nodiscard]] Point localToGlobal(Point point);
    [[nodiscard]] Point globalToLocal(Point point);

    /// The box of the origin, the graphic and the visible children, in the clip's own space.
    const Rectangle& get_rect();
    void set_rect(const Rectangle& bounds) { rect = bounds; }
    const Rectangle& get_global_rect();
    /// Nothing for a clip without a mask.
    const std::optional<Rectangle>& get_global_mask_rect();
    void set_global_rect(const std::optional<Rectangle>& box) { global_rect = box; }
    void set_global_mask_rect(const std::optional<Rectangle>& box) { global_mask_rect = box; }
    /// The point is in the clip's own space. Edges count in both tests.
    bool hitTestPoint(double pointX, double pointY);
    bool hitTestObject(Clip& other);
    void updateRenderSpace();

    // The tree (clip_tree.cpp).

    void addChild(const std::shared_ptr<Clip>& child);
    void removeChildAt(int index);
    void removeChild(const Clip& child) { removeChildAt(getChildIndex(child)); }
    void remove();
    void clear();
    int get_numChildren() const { return static_cast<int>(children.size()); }
    /// Null when there is none.
    Clip* getChildAt(int index) const;
    Clip* getChildByName(std::string_view childName) const;
    /// -1 when it is no child.
    int getChildIndex(const Clip& child) const;
    /// Moves the child; the others keep their order.
    void setChildIndex(Clip& child, int index);
    void changeChildIndex(Clip& child, int index);
    void sortChildren(const std::function<bool(const Clip&, const Clip&)>& isBelow);
    /// Attaches the subtree to a root, or with null detaches it. Children hear of it first.
    void set_root(Clip* newRoot);

    template <class T>
    T* findChild() const;
    template <class T>
    std::vector<T*> findChildren() const;
    template <class T>
    T* findParent() const;

    // The timeline (clip_timeline.cpp). Frames count from 0, and playing loops.

    int get_totalFrames() const { return static_cast<int>(frames.size()); }
    std::string get_currentFrameLabel() const;
    /// Shows a frame, clamped to those there are. A change of frame drops children added by code,
    /// unless no frame has items.
    int set_currentFrame(int frame);
    void play() { setPlayState(STATE_PLAY); }
    void playBack() { setPlayState(STATE_PLAY_BACK); }
    virtual void stop() { setPlayState(STATE_STOP); }
    bool isPlay() const { return play_state == STATE_PLAY && get_totalFrames() > 1; }
    void nextFrame();
    void prevFrame();
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    bool gotoToLabel(std::string_view label);
    /// -1 when no frame has the label.
    int getFrameIndex(std::string_view label) const;
    /// A negative frame is ignored.
    void setFrameLabel(int frame, std::string label);
    /// The callback runs each time its frame becomes the shown one. A negative frame is ignored.
    void setFrameCallback(int frame, std::function<void()> callback);
    void setFramesCallback(const std::vector<int>& indexes, const std::function<void()>& callback);
    void create_frames(int lastFrame);
    void addInFrames(int first, int last, const std::shared_ptr<FrameItemClip>& item);

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    double globalAlpha = 1;
    bool visible = true;
    /// On a root, and visible with all its ancestors.
    bool globalVisible = false;
    bool abstractClass = false;
    std::string blendMode{BLEND_MODE_NORMAL};
    std::string name;
    /// From the clip's space to its parent's, as of the last query.
    Matrix2D transform;

    std::unique_ptr<Graphics> graphics;
    std::vector<Point> mask;
    std::optional<Rectangle> mask_rect;

    Clip* parent = nullptr;
    /// The module's root while the clip hangs under it.
    Clip* root = nullptr;
    /// The last one is on top.
    std::vector<std::shared_ptr<Clip>> children;

    std::vector<std::unique_ptr<ClipFrame>> frames;
    int currentFrame = 0;
    PlayState play_state = STATE_STOP;

    EventDispatcher eventDispatcher{this};
    HostMirror host{*this};

protected:
    /// Fills the timeline. The most derived class's description is the one that counts.
    virtual void describe() {}
    /// The second step of construction, with the module at hand. The base shows frame 0.
    virtual void construct();

    virtual void calcGlobalVisible();
    void calcGlobalAlpha();
    /// The clip looks different.
    virtual void add_update() {}
    /// The clip's transform is about to be rebuilt.
    virtual void update_render_rect() {}
    void add_render_update();

private:
    template <std::derived_from<Clip> T, class... Args>
    friend std::shared_ptr<T> make(Module& owner, Args&&... args);
    friend class ClipFrame;
    friend class FrameItemClip;

    /// What is out of date in a clip.
    enum Stale : unsigned {
        UPDATE_TRANSFORM = 1,
        UPDATE_RECT = 2,
        UPDATE_ALL = UPDATE_TRANSFORM | UPDATE_RECT,
        UPDATE_WAS = 4,  ///< the clip itself was marked, so its subtree and ancestors are too
    };

    EventDispatcher& dispatcherFor(std::string_view type);
    bool place(double& field, double value);
    void onMaskChanged();

    void recalc_transform(unsigned own, unsigned up);
    void recalc_transform_top(unsigned bits);
    void recalc_transform_clear() { params_recalc = 0; }
    void calc_recalc_transform();
    void calc_transforms(const Matrix2D* parentGlobal);
    void calc_transform();
    void calc_rect();
    void measure();
    const Rectangle& boxInParent();

    bool isPlaced() const;
    void leaveParent();
    void markMoved();
    void onAttached();
    void onDetached();

    void setPlayState(PlayState state);
    void listenToAnimation(bool listen);
    void event_play();

    Module* module_ = nullptr;
    /// "removed_from_root" is being raised: the clip counts as hidden, but still has its root.
    bool leaving_ = false;

    unsigned params_recalc = UPDATE_ALL;
    bool recalc_rect = false;
    bool add_render_rect = false;
    Matrix2D global_transform;
    Rectangle rect;
    std::optional<Rectangle> local_rect;
    std::optional<Rectangle> global_rect;
    std::optional<Rectangle> global_mask_rect;

    const ClipFrame* prev_frame = nullptr;
    FrameItemClip* frame_item = nullptr;  ///< the parent's item that made this clip
};

template <std::derived_from<Clip> T, class... Args>
std::shared_ptr<T> make(Module& owner, Args&&... args) {
    auto made = std::make_shared<T>(std::forward<Args>(args)...);
    Clip& clip = *made;
    clip.module_ = &owner;
    clip.construct();
    return made;
}

template <class T>
T* Clip::findChild() const {
    for (const auto& child : children) {
        if (auto* found = dynamic_cast<T*>(child.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Clip::findChildren() const {
    std::vector<T*> all;
    for (const auto& child : children) {
        if (auto* found = dynamic_cast<T*>(child.get())) all.push_back(found);
    }
    return all;
}

template <class T>
T* Clip::findParent() const {
    for (Clip* ancestor = parent; ancestor; ancestor = ancestor->parent) {
        if (auto* found = dynamic_cast<T*>(ancestor)) return found;
    }
    return nullptr;
}

}  // namespace core
