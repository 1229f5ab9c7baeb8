#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/utils/array_utils.h"
#include "core/utils/numbers.h"

namespace core {

/// A small map that keeps its entries in the order of insertion: entry i is `keys[i]` and
/// `items[i]`. A look-up scans the keys, and takes anything that compares equal to one.
template <class Key, class Value>
class Object {
public:
    std::vector<Key> keys;
    std::vector<Value> items;

    Object() = default;
    Object(std::initializer_list<std::pair<Key, Value>> entries) {
        for (const auto& [key, value] : entries) set(key, value);
    }
    /// From alternating keys and values. A last key without a partner gets the empty value.
    explicit Object(const std::vector<Key>& flat) requires std::same_as<Key, Value> {
        for (std::size_t i = 0; i < flat.size(); i += 2) {
            set(flat[i], i + 1 < flat.size() ? flat[i + 1] : Value{});
        }
    }
    bool operator==(const Object&) const = default;

    /// An existing key keeps its position.
    void set(Key key, Value value) {
        if (Value* item = find(key)) {
            *item = std::move(value);
        } else {
            keys.push_back(std::move(key));
            items.push_back(std::move(value));
        }
    }

    /// Null when the key is absent. Valid until an entry is added or removed.
    template <class K>
    const Value* find(const K& key) const {
        const int index = ArrayUtils::indexOf(keys, key);
        return index < 0 ? nullptr : &items[index];
    }
    template <class K>
    Value* find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).find(key));
    }
    template <class K>
    Value get(const K& key, Value fallback = {}) const {
        const Value* item = find(key);
        return item ? *item : std::move(fallback);
    }
    template <class K>
    bool hasOwnProperty(const K& key) const {
        return ArrayUtils::isArray(keys, key);
    }
    /// The key of the first entry that holds `value`.
    template <class V>
    std::optional<Key> searchKey(const V& value) const {
        const int index = ArrayUtils::indexOf(items, value);
        return index < 0 ? std::nullopt : std::optional(keys[index]);
    }
    int length() const { return static_cast<int>(keys.size()); }

    template <class K>
    void remove(const K& key) {
        const int index = ArrayUtils::indexOf(keys, key);
        if (index < 0) return;
        ArrayUtils::remove(keys, index);
        ArrayUtils::remove(items, index);
    }
    void clear() { *this = {}; }
    void swap(int i, int j) {
        if (i == j) return;
        std::swap(keys[i], keys[j]);
        std::swap(items[i], items[j]);
    }
    /// Ascending, a prefix before the longer key, or descending with `invert`.
    void sortKeys(bool invert = false) {
        std::vector<Key> sorted = keys;
        ArrayUtils::sort(sorted, invert ? ArrayUtils::SORT_DESCENDING : ArrayUtils::SORT_NUMERIC);
        for (int i = 0; i < length(); ++i) {
            // A key that does not equal itself, such as NaN, is never found.
            if (const int from = ArrayUtils::indexOf(keys, sorted[i]); from >= 0) swap(i, from);
        }
    }

    /// As in "a=3,b=2".
    std::string toString() const {
        std::string text;
        for (int i = 0; i < length(); ++i) {
            if (i > 0) text += ',';
            text += textOf(keys[i]) + '=' + textOf(items[i]);
        }
        return text;
    }

private:
    template <class T>
    static std::string textOf(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            return numberToText(value);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(value);
        } else {
            return value.toString();
        }
    }
};

}  // namespace core
