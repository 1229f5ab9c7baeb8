/*
 * Builds JSON text from a value by recursion. The writer is a visitor whose overloads for lists
 * and objects visit each member with the same writer, so one coding flag holds at all depths.
 */
#include "core/utils/json_utils.h"

namespace core::JsonUtils {
namespace {

class Writer {
public:
    explicit Writer(bool coding) : coding_(coding) {}

    // Goes through the overload for texts, so a null inside a container is written in quotes.
    std::string operator()(std::monostate) const { return (*this)("null"); }
    std::string operator()(const std::string& text) const {
        return '"' + convert(text, coding_) + '"';
    }
    std::string operator()(const JsonList& list) const {
        std::string members;
        for (const JsonValue& member : list) append(members, std::visit(*this, member));
        return '[' + members + ']';
    }
    std::string operator()(const JsonObject& object) const {
        std::string members;
        for (int i = 0; i < object.length(); ++i) {
            append(members, (*this)(object.keys[i]) + ':' + std::visit(*this, object.items[i]));
        }
        return '{' + members + '}';
    }

private:
    static void append(std::string& members, const std::string& member) {
        // Empty `members` marks the first member, since no member's own text is empty: even an
        // empty string gives two quotes.
        if (!members.empty()) members += ',';
        members += member;
    }

    bool coding_;
};

}  // namespace

std::string jsonEncoding(const JsonValue& value, bool coding) {
    return std::holds_alternative<std::monostate>(value) ? "" : std::visit(Writer(coding), value);
}

}  // namespace core::JsonUtils
