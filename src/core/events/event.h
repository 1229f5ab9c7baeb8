#pragma once

#include <any>
#include <string_view>
#include <utility>

namespace core {

class Clip;

/// Something that happened, named by a text. An event lives for one dispatch only.
struct Event {
    static constexpr std::string_view UPDATE = "update";
    static constexpr std::string_view ANIMATION = "animation";
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view REMOVED = "removed";
    static constexpr std::string_view ADDED_TO_ROOT = "added_TO_ROOT";
    static constexpr std::string_view REMOVED_FROM_ROOT = "removed_from_root";
    static constexpr std::string_view RENDER = "render";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view TRANSLATION = "translation";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";

    explicit Event(std::string_view type) : type(type) {}
    virtual ~Event() = default;

    std::string_view type;
    Clip* target = nullptr;    ///< the clip on which the dispatch began
    Clip* listener = nullptr;  ///< the clip that the dispatch entered last
};

/// An event with a value, whose type the event's name settles.
struct EventData : Event {
    EventData(std::string_view type, std::any data) : Event(type), data(std::move(data)) {}

    std::any data;
};

}  // namespace core
