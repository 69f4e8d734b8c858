// A drawing's life through the C interface: making and freeing it, reading a
// temp file into it, and its report.
#include <filesystem>
#include <string>
#include <string_view>

#include "Handle.h"
#include "JwwReadReport.h"

// Has to run after whatever alters the texts in `data`. Clearing the lists ends the life of font
// and text strings already given out. The name strings stay in place but count as stale, and
// MakeNames overwrites them on the next request. The read report, the command line and the save
// description are not touched.
void JwwDrawing::Changed() {
  namesReady = false;
  textsReady.fill(false);
  for (auto& list : fonts) list.clear();
  for (auto& list : texts) list.clear();
}

// The early return keeps pointers already handed out valid: while nothing has changed, the strings
// are not assigned again.
void JwwDrawing::MakeNames() {
  if (namesReady) return;
  for (int g = 0; g < jwwgaibu::kGroupCount; ++g)
    groupNames[g] = capi::Utf8(data.LGrpName[g]);
  for (int l = 0; l < jwwgaibu::kLayerCount; ++l)
    layerNames[l] = capi::Utf8(data.LayName[l]);
  drawingFile = capi::Utf8(data.ZumenFile);
  currentFont = capi::Utf8(data.CurFont);
  // Set last, so that an exception during a conversion leaves the flag false and the next request
  // starts over.
  namesReady = true;
}

namespace {

int Flag(bool b) { return b ? 1 : 0; }

// The verdict and the encoding go out as plain ints, which fits the C constants only because the
// static_asserts below tie the values together.
JwwReadReport CountsOf(const jwwgaibu::ReadReport& r) {
  JwwReadReport c{};
  c.size = sizeof c;
  c.verdict = static_cast<int>(r.verdict);
  c.encoding = static_cast<int>(r.encoding);
  c.error = Flag(static_cast<bool>(r.error));
  c.ends_with_break = Flag(r.endsWithBreak);
  c.broken_at_end = Flag(r.brokenAtEnd);
  c.binary = Flag(r.Binary());
  c.bytes = r.bytes;
  c.lines = r.lines;
  c.blank_lines = r.blankLines;
  c.header_lines = r.HeaderLines();
  c.layer_lines = r.LayerLines();
  c.taken_lines = r.TakenLines();
  c.untaken_lines = r.untakenLines;
  c.replacements = r.replacements;
  c.first_replacement_line = r.firstReplacementLine;
  c.nul_bytes = r.nulBytes;
  c.control_bytes = r.controlBytes;
  c.last_line = r.lastLine;
  return c;
}

// Renumbering either side stops the build here instead of silently changing what a verdict means
// to a C caller.
static_assert(static_cast<int>(jwwgaibu::ReadVerdict::NotATempFile) ==
                  JWW_VERDICT_NOT_A_TEMP_FILE &&
              static_cast<int>(jwwgaibu::ReadVerdict::PossiblyCut) ==
                  JWW_VERDICT_POSSIBLY_CUT &&
              static_cast<int>(jwwgaibu::ReadVerdict::Whole) ==
                  JWW_VERDICT_WHOLE);
static_assert(
    static_cast<int>(jwwgaibu::ReadEncoding::CodePage) ==
        JWW_ENCODING_CODE_PAGE &&
    static_cast<int>(jwwgaibu::ReadEncoding::Utf8) == JWW_ENCODING_UTF8 &&
    static_cast<int>(jwwgaibu::ReadEncoding::Utf16LE) == JWW_ENCODING_UTF16LE &&
    static_cast<int>(jwwgaibu::ReadEncoding::Utf16BE) == JWW_ENCODING_UTF16BE);

// Keeps the report, fills the caller's and gives the read's status.
JwwStatus Finish(JwwDrawing& d, jwwgaibu::ReadReport&& report,
                 std::string_view source, JwwReadReport* out) {
  // The read may have altered `data` even if it failed, so the cached copies are dropped before
  // the outcome is looked at.
  d.Changed();
  d.lastRead = std::move(report);
  d.readReason = jwwgaibu::VerdictReason(d.lastRead);
  d.readDescription = jwwgaibu::DescribeRead(d.lastRead);
  // Filled on failure too, so the caller gets the counts along with the error status.
  if (out != nullptr) capi::CopyOut(CountsOf(d.lastRead), out, out->size);
  // A read error takes precedence over the verdict. A PossiblyCut verdict still ends in JWW_OK, so
  // a caller who cares has to look at the verdict in the report.
  if (d.lastRead.error)
    return capi::Fail(JWW_ERR_IO, "cannot read " + std::string(source) + ": " +
                                      d.lastRead.error.message());
  if (d.lastRead.verdict == jwwgaibu::ReadVerdict::NotATempFile)
    return capi::Fail(
        JWW_ERR_NOT_TEMP_FILE,
        std::string(source) + " is not a temp file: " + d.readReason);
  return JWW_OK;
}

}  // namespace

extern "C" {

// `*out` is set to null before the allocation. If `new` or the constructor throws, Guard turns
// that into a status and the caller holds null, not an old value.
JWW_API JwwStatus jww_drawing_create(JwwDrawing** out) {
  return capi::Guard([&] {
    if (out == nullptr) return capi::NullArgument("out");
    *out = nullptr;
    *out = new JwwDrawing();
    return JWW_OK;
  });
}

// Deleting null does nothing, so a null handle gives JWW_OK here. Strings handed out from the
// drawing die with it.
JWW_API JwwStatus jww_drawing_free(JwwDrawing* drawing) {
  return capi::Guard([&] {
    delete drawing;
    return JWW_OK;
  });
}

JWW_API JwwStatus jww_read_file(JwwDrawing* drawing, const char* path,
                                JwwReadReport* report) {
  return capi::Guard([&] {
    if (drawing == nullptr) return capi::NullArgument("drawing");
    if (path == nullptr) return capi::NullArgument("path");
    // Checked before the read, so a report of the wrong size leaves the drawing as it was.
    if (report != nullptr)
      if (const JwwStatus s = capi::CheckSize(report, "report")) return s;
    const std::u8string_view utf8(reinterpret_cast<const char8_t*>(path));
    auto read =
        jwwgaibu::ReadTempFile(drawing->data, std::filesystem::path(utf8));
    return Finish(*drawing, std::move(read), path, report);
  });
}

JWW_API JwwStatus jww_read_bytes(JwwDrawing* drawing, const char* bytes,
                                 size_t size, JwwReadReport* report) {
  return capi::Guard([&] {
    if (drawing == nullptr) return capi::NullArgument("drawing");
    // Null is accepted together with size 0 and counts as empty input.
    if (bytes == nullptr && size != 0) return capi::NullArgument("bytes");
    if (report != nullptr)
      if (const JwwStatus s = capi::CheckSize(report, "report")) return s;
    // The view takes its length from `size`, so zero bytes inside the data do not end it.
    auto read = jwwgaibu::ReadTempBytes(
        drawing->data, std::string_view(size == 0 ? "" : bytes, size));
    return Finish(*drawing, std::move(read), "the bytes", report);
  });
}

// The pointer holds until the next read into this drawing replaces the reason. jww_DataInit leaves
// the reason as it was.
JWW_API JwwStatus jww_read_reason(const JwwDrawing* drawing,
                                  const char** reason) {
  return capi::Guard([&] {
    if (drawing == nullptr) return capi::NullArgument("drawing");
    if (reason == nullptr) return capi::NullArgument("reason");
    *reason = drawing->readReason.c_str();
    return JWW_OK;
  });
}

JWW_API JwwStatus jww_read_description(const JwwDrawing* drawing,
                                       const char** description) {
  return capi::Guard([&] {
    if (drawing == nullptr) return capi::NullArgument("drawing");
    if (description == nullptr) return capi::NullArgument("description");
    *description = drawing->readDescription.c_str();
    return JWW_OK;
  });
}

JWW_API JwwStatus jww_DataInit(JwwDrawing* drawing) {
  return capi::Guard([&] {
    if (drawing == nullptr) return capi::NullArgument("drawing");
    drawing->data.DataInit();
    // Needed after the reset, or the next jww_header or jww_group could give out names from before
    // it.
    drawing->Changed();
    return JWW_OK;
  });
}

}  // extern "C"
