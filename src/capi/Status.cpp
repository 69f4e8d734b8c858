// The reason of the last failure, kept per thread, and the library's version.
#include <string>

#include "Handle.h"
#include "JwwText.h"

namespace {
thread_local std::string lastError;
}

namespace capi {

JwwStatus Fail(JwwStatus status, std::string_view reason) {
  try {
    lastError.assign(reason);
  } catch (...) {
    lastError.clear();  // no room even for the reason: the status tells
  }
  return status;
}

void Succeed() { lastError.clear(); }

std::string Utf8(std::u16string_view text) { return jwwgaibu::ToUtf8(text); }

}  // namespace capi

extern "C" {

JWW_API const char* jww_last_error(void) { return lastError.c_str(); }

JWW_API JwwStatus jww_version(int* major, int* minor, int* patch) {
  return capi::Guard([&] {
    if (major != nullptr) *major = T318_VERSION_MAJOR;
    if (minor != nullptr) *minor = T318_VERSION_MINOR;
    if (patch != nullptr) *patch = T318_VERSION_PATCH;
    return JWW_OK;
  });
}

}  // extern "C"
