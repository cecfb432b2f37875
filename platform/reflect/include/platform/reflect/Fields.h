#pragma once
// Field lists: a type names its fields (and methods callable by name) once, in order:
//
//     static auto fieldList() {
//         using namespace platform::reflect;
//         return fields(Base::fieldList(), field("speed", &Note::speed), method("Pass", &Note::Pass));
//     }
//
// Scene loading, configuration assets, JSON records and copies of templates all read it.
#include <tuple>
#include <type_traits>

namespace platform::reflect {

// `Carried` are the component types that every template a field refers to must carry, as the
// code that copies the template relies on them; scene loading refuses a template without them.
template <class C, class T, class... Carried>
struct Field {
    const char* name;
    T C::*member;
};

template <class C>
struct Method {
    const char* name;
    void (C::*function)();
};

// field("speed", &Note::speed), or field<Note>("notes", &Spawner::notes) for templates that
// must carry a Note.
template <class... Carried, class C, class T>
constexpr Field<C, T, Carried...> field(const char* name, T C::*member) {
    return {name, member};
}

// An enumeration whose values form a range declares it, and values outside it are refused
// where they are read:
//
//     template <> struct platform::reflect::EnumRange<TypeNote> {
//         static constexpr TypeNote first = TypeNote::Left, last = TypeNote::Right;
//     };
template <class E>
struct EnumRange;

// A type authored in a form of its own (a key by its name, a controller checked as a whole)
// says so beside its declaration, so that a file reading one without its codec in sight stops
// compiling instead of reading it with a generic codec (as a number, or field by field):
//
//     template <> inline constexpr bool platform::reflect::ownCodec<KeyCode> = true;
template <class T>
inline constexpr bool ownCodec = false;

template <class C>
constexpr Method<C> method(const char* name, void (C::*function)()) {
    return {name, function};
}

namespace detail {
template <class T>
struct IsTuple : std::false_type {};
template <class... Ts>
struct IsTuple<std::tuple<Ts...>> : std::true_type {};

template <class E>
constexpr auto asTuple(E entry) {
    if constexpr (IsTuple<E>::value)
        return entry;
    else
        return std::make_tuple(entry);
}
}  // namespace detail

// The entries in order; a base type's list may be passed whole to put its fields first.
template <class... Es>
constexpr auto fields(Es... entries) {
    return std::tuple_cat(detail::asTuple(entries)...);
}

template <class T>
concept HasFields = requires {
    T::fieldList();
};

template <class T>
struct IsField : std::false_type {};
template <class C, class T, class... Carried>
struct IsField<Field<C, T, Carried...>> : std::true_type {};

template <class T>
struct IsMethod : std::false_type {};
template <class C>
struct IsMethod<Method<C>> : std::true_type {};

// Calls visit(entry) for every field (not method) of T's list, in order.
template <class T, class V>
void forEachField(V&& visit) {
    if constexpr (HasFields<T>)
        std::apply(
            [&](const auto&... entry) {
                (([&] {
                     if constexpr (IsField<std::decay_t<decltype(entry)>>::value) visit(entry);
                 }()),
                 ...);
            },
            T::fieldList());
}

template <class T, class V>
void forEachMethod(V&& visit) {
    if constexpr (HasFields<T>)
        std::apply(
            [&](const auto&... entry) {
                (([&] {
                     if constexpr (IsMethod<std::decay_t<decltype(entry)>>::value) visit(entry);
                 }()),
                 ...);
            },
            T::fieldList());
}

}  // namespace platform::reflect
