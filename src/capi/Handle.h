// The drawing behind a JwwDrawing handle, with the UTF-8 copies of its texts
// that the C interface gives out, and the guard every exported call runs in.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "JwwGaibu.h"
#include "JwwGaibuC.h"
#include "JwwReadReport.h"
#include "JwwWriteBack.h"

struct JwwDrawing {
  TJGdata data;
  jwwgaibu::ReadReport lastRead;
  std::string readReason;
  std::string readDescription;

  // UTF-8 copies of the drawing's texts. A pointer into them stays valid
  // until the drawing changes: Changed() drops them, the next request
  // makes them anew.
  bool namesReady = false;
  std::array<std::string, jwwgaibu::kGroupCount> groupNames;
  std::array<std::string, jwwgaibu::kLayerCount> layerNames;
  std::string drawingFile, currentFont;
  // Per kind code: font and text (texts, dimensions) or name (blocks).
  std::array<bool, jwwgaibu::kEntKindCount + 1> textsReady{};
  std::array<std::vector<std::string>, jwwgaibu::kEntKindCount + 1> fonts;
  std::array<std::vector<std::string>, jwwgaibu::kEntKindCount + 1> texts;
  std::string commandLine;
  // The last re-emission's losses and the last save, with their words.
  jwwgaibu::LossReport losses;
  std::string lossDescription = jwwgaibu::DescribeLosses({});
  std::string saveDescription;

  void Changed();
  void MakeNames();
};

namespace capi {

// Records the reason of a failure for jww_last_error() and returns `status`.
JwwStatus Fail(JwwStatus status, std::string_view reason);
// Clears the reason at the start of every call.
void Succeed();

// Runs `f` (returning a JwwStatus) so that no exception leaves the library.
template <class F>
JwwStatus Guard(F&& f) noexcept {
  try {
    Succeed();
    return f();
  } catch (const std::bad_alloc&) {
    return Fail(JWW_ERR_MEMORY, "out of memory");
  } catch (const std::exception& e) {
    return Fail(JWW_ERR_INTERNAL, e.what());
  } catch (...) {
    return Fail(JWW_ERR_INTERNAL, "an unknown failure inside the library");
  }
}

inline JwwStatus NullArgument(const char* what) {
  return Fail(JWW_ERR_NULL, std::string(what) + " is null");
}

// A struct the caller passes carries its size in its first field.
template <class T>
JwwStatus CheckSize(const T* s, const char* what) {
  if (s == nullptr) return NullArgument(what);
  if (s->size < sizeof(T))
    return Fail(JWW_ERR_STRUCT_SIZE,
                std::string(what) + "->size is " + std::to_string(s->size) +
                    ", below the " + std::to_string(sizeof(T)) +
                    " bytes of its first version");
  return JWW_OK;
}

// Copies what the caller's struct of `size` bytes holds of `value`, keeping
// the size field the caller set.
template <class T>
void CopyOut(const T& value, void* out, std::size_t size) {
  std::memcpy(out, &value, size < sizeof(T) ? size : sizeof(T));
}

// The drawing's text as UTF-8 (never null).
std::string Utf8(std::u16string_view text);

}  // namespace capi
