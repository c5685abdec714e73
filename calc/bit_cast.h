#pragma once

#include <cstring>
#include <type_traits>

// The bits of `from` as a `To` of the same size, as std::bit_cast gives them, for a C++ library
// without std::bit_cast (emscripten's). Not constexpr.
template <typename To, typename From>
To BitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From));
  static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}
