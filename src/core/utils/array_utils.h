#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

/// Operations on lists. Elements are compared with `==`, so pointers by identity.
namespace core::ArrayUtils {

inline constexpr int SORT_NUMERIC = 0;
inline constexpr int SORT_DESCENDING = 1;

/// -1 when no element equals `item`.
template <class T, class Item>
int indexOf(const std::vector<T>& list, const Item& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// Whether the list holds `item`.
template <class T, class Item>
bool isArray(const std::vector<T>& list, const Item& item) {
    return indexOf(list, item) >= 0;
}

/// Appends `item` unless it is there already, and tells whether it did.
template <class T>
bool addToArray(std::vector<T>& list, std::type_identity_t<T> item) {
    if (isArray(list, item)) return false;
    list.push_back(std::move(item));
    return true;
}

/// Puts `item` in front unless it is there already, and tells whether it did.
template <class T>
bool addToStart(std::vector<T>& list, std::type_identity_t<T> item) {
    if (isArray(list, item)) return false;
    list.insert(list.begin(), std::move(item));
    return true;
}

/// Takes out the element at `index`, which lies within the list.
template <class T>
T remove(std::vector<T>& list, int index) {
    T removed = std::move(list[index]);
    list.erase(list.begin() + index);
    return removed;
}

/// Takes out the first element that equals `item`.
template <class T, class Item>
std::optional<T> removeFromArray(std::vector<T>& list, const Item& item) {
    const int index = indexOf(list, item);
    if (index < 0) return std::nullopt;
    return ArrayUtils::remove(list, index);
}

template <class T>
void clear(std::vector<T>& list) {
    list.clear();
}

template <class T>
std::vector<T> clone(const std::vector<T>& list) {
    return list;
}

/// Whether the elements are equal pair by pair. Pointers to other lists are equal when they are the
/// same list or, with `deep`, when those lists compare equal.
template <class T>
bool compare(const std::vector<T>& a, const std::vector<T>& b, bool deep = false) {
    return std::ranges::equal(a, b, [&](const T& left, const T& right) {
        if constexpr (requires { left->emplace_back(); }) {
            if (deep && left && right) return compare(*left, *right, true);
        }
        return left == right;
    });
}

/// Sorts by `field` of each element, a member or a function: ascending for `SORT_NUMERIC`, else
/// descending. Equal elements keep their order, and those whose field is NaN go last.
template <class T, class Field>
void sortOn(std::vector<T>& list, Field field, int order = SORT_NUMERIC) {
    const auto before = [order]<class Key>(const Key& a, const Key& b) {
        if constexpr (std::is_floating_point_v<Key>) {
            if (std::isnan(b)) return !std::isnan(a);
        }
        return order == SORT_NUMERIC ? a < b : b < a;
    };
    std::ranges::stable_sort(list, before, field);
}

template <class T>
void sort(std::vector<T>& list, int order = SORT_NUMERIC) {
    sortOn(list, std::identity{}, order);
}

}  // namespace core::ArrayUtils
