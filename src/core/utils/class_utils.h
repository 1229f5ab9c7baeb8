#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "core/types/object.h"

/// Type tests, and classes and calls as values.
namespace core::ClassUtils {

/// Null when `value` is null or not a `T`.
template <class T, class From>
T* as(From* value) {
    return dynamic_cast<T*>(value);
}

template <class T, class From>
std::shared_ptr<T> as(const std::shared_ptr<From>& value) {
    return std::dynamic_pointer_cast<T>(value);
}

template <class T>
T get(T value) {
    return value;
}

/// The most derived class of `value`.
template <class T>
std::type_index getClass(const T& value) {
    return typeid(value);
}

/// A class derived from `Base` that is constructed from `Args`.
template <class Base, class... Args>
using Class = std::shared_ptr<Base> (*)(Args...);

template <class T, class Base, class... Args>
inline constexpr Class<Base, Args...> CLASS_OF =
    [](Args... args) -> std::shared_ptr<Base> { return std::make_shared<T>(std::move(args)...); };

/// Throws `std::out_of_range` for a name that none of `classes` has.
template <class Type>
Type getClassByName(const Object<std::string, Type>& classes, std::string_view name) {
    if (const Type* type = classes.find(name)) return *type;
    throw std::out_of_range("no class is named " + std::string(name));
}

template <class Base, class... Args, class... Given>
std::shared_ptr<Base> createInstance(Class<Base, Args...> type, Given&&... args) {
    return type(std::forward<Given>(args)...);
}

inline constexpr std::size_t MOST_ARGUMENTS = 6;

/// Calls nothing when `function` is empty or there are more than `MOST_ARGUMENTS`.
template <class Signature, class... Args>
void callFunction(const std::function<Signature>& function, Args&&... args) {
    if (function && sizeof...(Args) <= MOST_ARGUMENTS) function(std::forward<Args>(args)...);
}

}  // namespace core::ClassUtils
