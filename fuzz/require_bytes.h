#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

// The check of the fuzz targets whose details are bytes: unless `ok`, prints
// "<target>: <what> [<detail in hex>]" and aborts. VARNODEL_FUZZ_TARGET, the target's name, is
// defined by varnodel_fuzz_target.
inline void Require(bool ok, const char* what, std::string_view detail = {}) {
  if (ok) return;
  std::fprintf(stderr, "%s: %s [", VARNODEL_FUZZ_TARGET, what);
  for (const char c : detail) std::fprintf(stderr, "%02x", static_cast<unsigned char>(c));
  std::fprintf(stderr, "]\n");
  std::abort();
}
