#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/types/object.h"

namespace core {

struct JsonValue;
using JsonList = std::vector<JsonValue>;
using JsonObject = Object<std::string, JsonValue>;

/// Null, a text, a list or an object. Numbers and flags are texts, and the reader never gives null.
struct JsonValue : std::variant<std::monostate, std::string, JsonList, JsonObject> {
    using variant::variant;

    /// Each is null when the value is of another kind.
    const std::string* text() const { return std::get_if<std::string>(this); }
    const JsonList* list() const { return std::get_if<JsonList>(this); }
    const JsonObject* object() const { return std::get_if<JsonObject>(this); }
};

/// A small, tolerant JSON codec with escapes of its own. docs/catalogue.md describes the dialect.
namespace JsonUtils {

inline constexpr std::size_t DEEPEST_NESTING = 64;

/// The first object in `text`, with as many members as were complete if it is cut off. Nothing when
/// there is no object or it nests too deeply. Safe on any input, and linear in its length.
std::optional<JsonObject> jsonDecode(std::string_view text);

/// Compact JSON with every scalar quoted and passed through `convert`. Null gives the empty text.
std::string jsonEncoding(const JsonValue& value, bool coding = true);

/// Applies (`coding`) or removes the escapes: \u for Cyrillic letters, %0 to %29 for punctuation.
std::string convert(std::string text, bool coding);

}  // namespace JsonUtils
}  // namespace core
