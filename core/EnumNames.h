#pragma once
// Names of the game's closed enumerations. Member names are part of the saved data (maps keyed by an
// enumeration are stored with the member names as JSON keys, and the designer tables use them too), so
// every enumeration lists its names here once, in declaration order, and the helpers below derive the
// rest. All the game's enumerations are contiguous from 0, which is what the helpers assume.
//
// To name an enumeration E: specialise EnumInfo<E> with `static constexpr std::array<std::string_view,
// N> names` (see core/Types.h). Then ToName, FromName<E>, FromNumber<E>, EnumCount<E> and EnumMap<E, V>
// work for it.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace idlefort {

template <class E>
struct EnumInfo;  // specialised per enumeration

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumInfo<E>::names; };

template <NamedEnum E>
inline constexpr int EnumCount = static_cast<int>(EnumInfo<E>::names.size());

// The member's name; "" for a value outside the enumeration.
template <NamedEnum E>
constexpr std::string_view ToName(E value) {
  const auto i = static_cast<std::underlying_type_t<E>>(value);
  return (i >= 0 && i < EnumCount<E>) ? EnumInfo<E>::names[static_cast<std::size_t>(i)] : std::string_view{};
}

// The member with exactly this name (case-sensitive), or nothing.
template <NamedEnum E>
constexpr std::optional<E> FromName(std::string_view name) {
  for (int i = 0; i < EnumCount<E>; ++i)
    if (EnumInfo<E>::names[static_cast<std::size_t>(i)] == name) return static_cast<E>(i);
  return std::nullopt;
}

// The member with this number, or nothing when the number is outside the enumeration.
template <NamedEnum E>
constexpr std::optional<E> FromNumber(long long number) {
  if (number < 0 || number >= EnumCount<E>) return std::nullopt;
  return static_cast<E>(number);
}

template <NamedEnum E>
constexpr int ToNumber(E value) { return static_cast<int>(value); }

// Every member in declaration order, for range-for loops.
template <NamedEnum E>
constexpr std::array<E, EnumInfo<E>::names.size()> EnumValues() {
  std::array<E, EnumInfo<E>::names.size()> all{};
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<E>(i);
  return all;
}

// A map holding one value for every member of E, in declaration order (the form of the saved records
// whose new record already has every member). Indexing by a value outside E is a programming error.
template <NamedEnum E, class V>
struct EnumMap {
  std::array<V, EnumInfo<E>::names.size()> values{};

  constexpr V& operator[](E key) { return values[static_cast<std::size_t>(key)]; }
  constexpr const V& operator[](E key) const { return values[static_cast<std::size_t>(key)]; }
  constexpr bool operator==(const EnumMap&) const = default;
  static constexpr int size() { return EnumCount<E>; }
};

}  // namespace idlefort
