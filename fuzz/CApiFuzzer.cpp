// Feeds arbitrary bytes through the C interface, as a tool in another
// language meets it: read them, walk the header, groups, layers, the file
// order and the records of every kind, look a layer up by the input's own
// name, then write back a choice made from the input's bytes and ask for
// the loss report and the command lines.
#include <cstddef>  // std::size_t
#include <cstdint>  // std::uint8_t
#include <cstring>  // std::strlen
#include <vector>   // record buffers

#include "FuzzSupport.h"
#include "JwwGaibuC.h"

namespace {

// Every string the library hands out is NUL-ended: reading it to its end
// must stay inside memory the library owns.
std::size_t Touch(const char* text) {
  return text != nullptr ? std::strlen(text) : 0;
}

void Walk(JwwDrawing* d) {
  JwwHeader h{};
  h.size = sizeof h;
  if (jww_header(d, &h) == JWW_OK) Touch(h.drawing_file), Touch(h.current_font);
  for (int g = 0; g < 16; ++g) {
    JwwGroup group{};
    group.size = sizeof group;
    if (jww_group(d, g, &group) == JWW_OK) Touch(group.name);
    for (int l = 0; l < 16; ++l) {
      JwwLayer layer{};
      layer.size = sizeof layer;
      if (jww_layer(d, g, l, &layer) == JWW_OK) Touch(layer.name);
    }
  }
  for (int kind = 1; kind <= JWW_KIND_COUNT; ++kind) {
    int64_t n = 0;
    std::size_t size = 0;
    if (jww_record_count(d, kind, &n) != JWW_OK ||
        jww_record_size(kind, &size) != JWW_OK)
      continue;
    std::vector<unsigned char> records(static_cast<std::size_t>(n) * size + 1);
    int64_t copied = 0;
    jww_records(d, kind, 0, n, records.data(), size, &copied);
    for (int64_t i = 0; i < copied; ++i) {
      const unsigned char* r =
          records.data() + static_cast<std::size_t>(i) * size;
      if (kind == JWW_KIND_TEXT) {
        const auto* t = reinterpret_cast<const JwwText*>(r);
        Touch(t->font), Touch(t->text);
      } else if (kind == JWW_KIND_DIMENSION) {
        const auto* m = reinterpret_cast<const JwwDimension*>(r);
        Touch(m->text.font), Touch(m->text.text);
      } else if (kind == JWW_KIND_BLOCK) {
        Touch(reinterpret_cast<const JwwBlock*>(r)->name);
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  JwwDrawing* d = nullptr;
  if (jww_drawing_create(&d) != JWW_OK) return 0;
  JwwReadReport report{};
  report.size = sizeof report;
  const char* bytes = reinterpret_cast<const char*>(data);
  jww_read_bytes(d, bytes, size, &report);
  const char* text = nullptr;
  jww_read_reason(d, &text);
  Touch(text);
  Walk(d);

  // A layer named by the input's first bytes (any bytes, not only UTF-8).
  std::vector<char> name(bytes, bytes + (size < 16 ? size : 16));
  name.push_back('\0');
  JwwLayer found{};
  found.size = sizeof found;
  jww_layer_by_name(d, name.data(), 0, &found);

  int64_t entries = 0;
  jww_entry_count(d, &entries);
  std::vector<JwwEntry> order(static_cast<std::size_t>(entries) + 1);
  jww_entries(d, 0, entries, order.data(), sizeof(JwwEntry), nullptr);
  // Each entry left out, written as it is or moved, by the input's bytes.
  std::vector<unsigned char> plan(static_cast<std::size_t>(entries) + 1);
  for (int64_t p = 0; p < entries; ++p)
    plan[static_cast<std::size_t>(p)] =
        size > 0 ? data[static_cast<std::size_t>(p) % size] % 3 : 1;
  JwwOverrides overrides[2] = {JWW_OVERRIDES_INIT, JWW_OVERRIDES_INIT};
  overrides[1].group = size > 1 ? data[1] % 20 - 2 : 1;
  overrides[1].colour = size > 2 ? data[2] % 12 : 5;
  jww_S_Init(d);
  jww_what_reemit_loses(d, plan.data(), entries, overrides, 2,
                        JWW_CURVES_AS_LINES);
  jww_reemit_plan(
      d, plan.data(), entries, overrides, 2,
      size > 3 && data[3] % 2 ? JWW_CURVES_AS_POLYLINES : JWW_CURVES_AS_LINES);
  JwwLossReport losses{};
  losses.size = sizeof losses;
  if (jww_loss_report(d, &losses) == JWW_OK)
    for (int64_t i = 0; i < losses.kept; ++i) {
      JwwLostEntry lost{};
      lost.size = sizeof lost;
      if (jww_lost_entry(d, i, &lost) == JWW_OK) Touch(lost.what);
    }
  jww_loss_description(d, &text);
  Touch(text);
  int64_t lines = 0;
  jww_command_count(d, &lines);
  for (int64_t i = 0; i < lines; ++i)
    if (jww_command_line(d, i, &text) == JWW_OK) Touch(text);
  Touch(jww_last_error());
  jww_drawing_free(d);
  return 0;
}
