#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "core/utils/json_utils.h"
#include "core/utils/string_utils.h"

namespace core::JsonUtils {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\r\n";

/// Shared, since a key stays pending through any number of ":" and each of them records it.
using Key = std::shared_ptr<const std::string>;

/// A list or an object that has been opened and not yet closed.
struct OpenContainer {
    JsonValue value;
    /// The key that this object's last ":" left pending: a container that closes inside the object
    /// goes under it, as often as one closes.
    Key lastKey = {};
    /// Where the member named `lastKey` stands, once it does.
    std::optional<std::size_t> lastKeyPosition = {};
    /// `Object::set` scans its keys, which would make an object of many members quadratic. So
    /// would a hash table, given keys that were chosen to collide.
    std::map<std::string, std::size_t> positions = {};

    /// A list ignores the key, and an object drops a member that has none.
    void add(const Key& key, JsonValue member) {
        if (auto* list = std::get_if<JsonList>(&value)) {
            list->push_back(std::move(member));
        } else if (key) {
            memberAt(positionOf(*key)) = std::move(member);
        }
    }

    /// An object drops a container without a key, or with the empty one.
    void addContainer(JsonValue container) {
        if (auto* list = std::get_if<JsonList>(&value))
            return list->push_back(std::move(container));
        if (!lastKey || lastKey->empty()) return;
        // Kept, since comparing a long key for each container under it would be quadratic.
        if (!lastKeyPosition) lastKeyPosition = positionOf(*lastKey);
        memberAt(*lastKeyPosition) = std::move(container);
    }

    void setLastKey(Key key) {
        if (key == lastKey) return;
        lastKey = std::move(key);
        lastKeyPosition.reset();
    }

    std::size_t positionOf(const std::string& key) {
        auto& object = std::get<JsonObject>(value);
        const auto [position, isNew] = positions.try_emplace(key, object.keys.size());
        if (isNew) {
            object.keys.push_back(key);
            object.items.emplace_back();
        }
        return position->second;
    }

    JsonValue& memberAt(std::size_t position) {
        return std::get<JsonObject>(value).items[position];
    }
};

class Reader {
public:
    /// `text` is what follows the outermost "{".
    std::optional<JsonObject> read(std::string_view text) {
        open(JsonObject{});
        for (const char character : text) {
            take(character);
            if (stack_.size() > DEEPEST_NESTING) return std::nullopt;
            if (finished_) break;
        }
        return std::get<JsonObject>(std::move(stack_.front().value));
    }

private:
    void take(char character) {
        if (inQuotes_) {
            inQuotes_ = character != '"';
            if (inQuotes_) pendingValue() += character;
        } else if (WHITE_SPACE.find(character) == WHITE_SPACE.npos) {
            takeOutsideQuotes(character);
            afterComma_ = character == ',';
        }
    }

    void takeOutsideQuotes(char character) {
        switch (character) {
            case '"':
                return openQuotes();
            case ':':
                return endKey();
            case ',':
                return endElement();
            case '{':
                return open(JsonObject{});
            case '[':
                return open(JsonList{});
            case '}':
                return closeObject();
            case ']':
                return closeList();
            default:
                pendingValue() += character;
        }
    }

    /// Starts an empty value when none is pending.
    std::string& pendingValue() { return value_ ? *value_ : value_.emplace(); }
    std::string takeValue() { return convert(*std::exchange(value_, std::nullopt), false); }

    void openQuotes() {
        inQuotes_ = true;
        pendingValue();
    }

    void endKey() {
        if (value_) key_ = std::make_shared<const std::string>(takeValue());
        stack_.back().setLastKey(key_);
    }

    void endElement() {
        if (afterComma_ && stack_.back().value.list()) pendingValue();
        storeValue();
    }

    void storeValue() {
        if (value_) stack_.back().add(std::exchange(key_, nullptr), takeValue());
    }

    void open(JsonValue container) {
        // Left pending, the key would outlive an empty container and overwrite it with "".
        key_.reset();
        stack_.push_back({std::move(container)});
    }

    void closeObject() {
        if (key_) pendingValue();
        storeValue();
        close();
    }

    void closeList() {
        endElement();
        close();
    }

    void close() {
        finished_ = stack_.size() == 1;
        if (finished_) return;
        JsonValue closed = std::move(stack_.back().value);
        stack_.pop_back();
        stack_.back().addContainer(std::move(closed));
    }

    std::vector<OpenContainer> stack_;
    Key key_;
    std::optional<std::string> value_;
    bool inQuotes_ = false;
    bool afterComma_ = false;
    bool finished_ = false;
};

/// Turns an object that was sent as an escaped, quoted text back into a nested object.
std::string unwrapQuotedObjects(std::string_view text) {
    using StringUtils::replaceAll;
    return replaceAll(replaceAll(replaceAll(text, "\\\"", "\""), "\"{", "{"), "}\"", "}");
}

}  // namespace

std::optional<JsonObject> jsonDecode(std::string_view text) {
    const std::string unwrapped = unwrapQuotedObjects(text);
    const std::size_t start = unwrapped.find('{');
    if (start == unwrapped.npos) return std::nullopt;
    return Reader().read(std::string_view(unwrapped).substr(start + 1));
}

}  // namespace core::JsonUtils
