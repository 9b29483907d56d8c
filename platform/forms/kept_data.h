// What a program may keep in its globals: data and events, never a function. A part that called
// another through a function kept there would reach it unseen by the includes, and would do nothing
// while the slot was empty; so `Program::globals<T>()` refuses, at compile time, a T that holds
// anywhere inside it a function pointer, a pointer to a member function, a callable object with a
// state (std::function, a lambda that captures) or an interface with virtual functions, whatever
// alias names it. The rule walks the fields of aggregates (counted by brace initialisation and
// checked by initialising each from a stand-in that converts only to data), the elements of arrays
// and the type arguments of templates (containers, optional, variant). An event is data: its
// handlers are the subscriptions of the parts above.
#pragma once

#include "event.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace tenacor::forms {

template <typename T>
constexpr bool keptAsData();

namespace kept {

// Stands in for any field of an aggregate, to count them.
struct AnyField {
    template <typename U>
    operator U&() const&&;
};
// Stands in only for a field that is data.
struct DataField {
    template <typename U>
    requires(keptAsData<U>()) operator U&() const&&;
};

template <typename T, typename Field, std::size_t... I>
constexpr bool bracedWith(std::index_sequence<I...>) {
    return requires {
        T{(void(I), Field{})...};
    };
}

template <typename T, std::size_t n = 0>
constexpr std::size_t fieldCount() {
    if constexpr (bracedWith<T, AnyField>(std::make_index_sequence<n + 1>{}))
        return fieldCount<T, n + 1>();
    else
        return n;
}

template <typename T>
constexpr bool argumentsAreData = true;
template <template <typename...> class Template, typename... Arguments>
constexpr bool argumentsAreData<Template<Arguments...>> = (keptAsData<Arguments>() && ...);

template <typename T>
constexpr bool isEvent = false;
template <typename... Arguments>
constexpr bool isEvent<Event<Arguments...>> = true;

template <typename T>
concept callable = requires {
    &T::operator();
};

} // namespace kept

template <typename T>
constexpr bool keptAsData() {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_function_v<V> || std::is_member_function_pointer_v<V>)
        return false;
    else if constexpr (std::is_pointer_v<V>)
        return !std::is_function_v<std::remove_pointer_t<V>> &&
               !std::is_polymorphic_v<std::remove_pointer_t<V>>;
    else if constexpr (std::is_array_v<V>)
        return keptAsData<std::remove_all_extents_t<V>>();
    else if constexpr (!std::is_class_v<V>)
        return true;
    else if constexpr (kept::isEvent<V>)
        return true;
    else if constexpr (std::is_polymorphic_v<V> || (kept::callable<V> && !std::is_empty_v<V>))
        return false;
    else if constexpr (std::is_aggregate_v<V>)
        return kept::bracedWith<V, kept::DataField>(std::make_index_sequence<kept::fieldCount<V>()>{}) &&
               kept::argumentsAreData<V>;
    else
        return kept::argumentsAreData<V>;
}

} // namespace tenacor::forms
