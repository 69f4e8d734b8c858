// The command writer through the C interface: attribute and entity
// commands, the command list and the command file.
#include <filesystem>
#include <string>
#include <system_error>

#include "Handle.h"
#include "JwwCodePage.h"
#include "JwwText.h"
#include "JwwWriteBack.h"
#include "MyFunc.h"

namespace capi {

// Runs `f` on the drawing's TJGdata, or fails on a null handle.
template <class F>
JwwStatus OnDrawing(JwwDrawing* d, F&& f) {
  // Guard clears the last error before these checks run, so the reason from an earlier call does
  // not linger. What `f` returns is dropped: JWW_OK means only that `f` threw nothing.
  return Guard([&] {
    if (d == nullptr) return NullArgument("drawing");
    f(d->data);
    return JWW_OK;
  });
}

// As OnDrawing, for a call that takes a text.
template <class F>
JwwStatus WithText(JwwDrawing* d, const char* text, F&& f) {
  // The drawing is checked before the text, so when both are null the recorded reason names the
  // drawing. An empty text is not null and goes through.
  return Guard([&] {
    if (d == nullptr) return NullArgument("drawing");
    if (text == nullptr) return NullArgument("text");
    // The UTF-16 string is a temporary that lives to the end of this statement. `f` may take it by
    // reference but must not keep that reference after it returns.
    f(d->data, jwwgaibu::FromUtf8(text));
    return JWW_OK;
  });
}

}  // namespace capi

using capi::OnDrawing;
using capi::WithText;
using U16 = const std::u16string&;

extern "C" {

// The wrappers built on OnDrawing and WithText add no range checks of their own: numbers reach
// TJGdata as the caller gave them, and an exception thrown there comes back as a status through
// Guard.
JWW_API JwwStatus jww_S_Init(JwwDrawing* d) {
  return OnDrawing(d, [](TJGdata& jg) { jg.S_Init(); });
}
JWW_API JwwStatus jww_StopJwwGaibu(JwwDrawing* d) {
  return OnDrawing(d, [](TJGdata& jg) { jg.StopJwwGaibu(); });
}

// The count is t_MemN, not the size of t_Mem. `*count` is left alone when an argument is null.
JWW_API JwwStatus jww_command_count(const JwwDrawing* drawing, int64_t* count) {
  return capi::Guard([&] {
    if (drawing == nullptr) return capi::NullArgument("drawing");
    if (count == nullptr) return capi::NullArgument("count");
    *count = drawing->data.t_MemN;
    return JWW_OK;
  });
}

// Gives out a pointer into the drawing's single commandLine string. The next successful call on
// the same drawing overwrites it, so a caller that wants two lines at once must copy the first.
JWW_API JwwStatus jww_command_line(JwwDrawing* drawing, int64_t index,
                                   const char** line) {
  return capi::Guard([&] {
    if (drawing == nullptr) return capi::NullArgument("drawing");
    if (line == nullptr) return capi::NullArgument("line");
    const TJGdata& jg = drawing->data;
    // The test for a negative index comes first because the cast to size_t would turn -1 into a
    // huge number. Both t_MemN and the real size of t_Mem bound the index, so a count larger than
    // the list cannot lead past its end. With t_MemN at 3 and as many lines held, 0 to 2 pass and
    // 3 fails as outside 0..2.
    if (index < 0 || index >= jg.t_MemN ||
        static_cast<std::size_t>(index) >= jg.t_Mem.size())
      return capi::Fail(JWW_ERR_ARGUMENT,
                        "command line " + std::to_string(index) +
                            " is outside 0.." + std::to_string(jg.t_MemN - 1));
    // The converted line has to be stored in the drawing, since a pointer into a temporary would
    // dangle once the call returned.
    drawing->commandLine =
        capi::Utf8(jg.t_Mem[static_cast<std::size_t>(index)]);
    *line = drawing->commandLine.c_str();
    return JWW_OK;
  });
}

// Writes the command list to `path` and leaves two accounts of it: the optional report for the
// caller, and a description kept in the drawing for jww_save_description. Both are filled before
// the result is judged, so they also cover a save that failed.
JWW_API JwwStatus jww_save(JwwDrawing* drawing, const char* path,
                           JwwSaveReport* report) {
  return capi::Guard([&] {
    if (drawing == nullptr) return capi::NullArgument("drawing");
    if (path == nullptr) return capi::NullArgument("path");
    // A null report means the caller wants none. A size that is too small is refused here, before
    // SaveCommandFile runs, so nothing has been written when that error comes back.
    if (report != nullptr)
      if (const JwwStatus s = capi::CheckSize(report, "report")) return s;
    // Viewing the bytes as char8_t makes filesystem::path read them as UTF-8. A plain char string
    // would be taken in the platform's narrow encoding, which on Windows need not be UTF-8.
    const std::filesystem::path file(
        std::u8string_view(reinterpret_cast<const char8_t*>(path)));
    const jwwgaibu::SaveReport saved =
        jwwgaibu::SaveCommandFile(drawing->data, file);
    drawing->saveDescription = jwwgaibu::DescribeSave(saved);
    JwwSaveReport r{};
    r.size = sizeof r;
    r.utf8 = saved.encoding == jwwgaibu::CommandEncoding::Utf8 ? 1 : 0;
    r.code_page = saved.codePage;
    r.lines = static_cast<int64_t>(saved.lines);
    r.bytes = saved.bytes;
    r.question_marks = static_cast<int64_t>(saved.questionMarks);
    r.first_question_line = static_cast<int64_t>(saved.firstQuestionLine);
    // Has to stay above the failure return, or a failed save would give the caller no counts.
    if (report != nullptr) capi::CopyOut(r, report, report->size);
    if (!saved)
      return capi::Fail(JWW_ERR_IO, "could not write " + std::string(path) +
                                        ": " + saved.error.message());
    return JWW_OK;
  });
}

// The pointer leads into the drawing and holds until a later jww_save replaces the text or the
// drawing is freed. Before the first save it gives an empty string, not null.
JWW_API JwwStatus jww_save_description(const JwwDrawing* drawing,
                                       const char** description) {
  return capi::Guard([&] {
    if (drawing == nullptr) return capi::NullArgument("drawing");
    if (description == nullptr) return capi::NullArgument("description");
    *description = drawing->saveDescription.c_str();
    return JWW_OK;
  });
}

// Takes no drawing, so the setting belongs to no single handle.
JWW_API JwwStatus jww_set_file_code_page(int code_page) {
  return capi::Guard([&] {
    // The condition is true when the returned error code is set, so the body is the failure path.
    if (const auto ec = jwwgaibu::SetFileCodePage(code_page))
      return capi::Fail(
          JWW_ERR_ARGUMENT,
          "code page " + std::to_string(code_page) + ": " + ec.message());
    return JWW_OK;
  });
}

JWW_API JwwStatus jww_file_code_page(int* code_page) {
  return capi::Guard([&] {
    if (code_page == nullptr) return capi::NullArgument("code_page");
    *code_page = jwwgaibu::FileCodePage();
    return JWW_OK;
  });
}

// Writes into the caller's buffer, since there is no drawing here that could own the string. The
// buffer is left untouched on failure.
JWW_API JwwStatus jww_real_to_str(double value, char* out, size_t out_size) {
  return capi::Guard([&] {
    if (out == nullptr) return capi::NullArgument("out");
    const std::string text = capi::Utf8(RealToStr(value));
    // The test is >= and not > to leave room for the terminating zero. A text of 4 characters
    // needs 5 bytes: with out_size 4 the call fails and the message says 5, with out_size 5 it
    // fits.
    if (text.size() >= out_size)
      return capi::Fail(
          JWW_ERR_ARGUMENT,
          "the number needs " + std::to_string(text.size() + 1) + " bytes");
    std::memcpy(out, text.c_str(), text.size() + 1);
    return JWW_OK;
  });
}

JWW_API JwwStatus jww_SendMem(JwwDrawing* d, const char* line) {
  return WithText(d, line, [](TJGdata& jg, U16 s) { jg.SendMem(s); });
}
JWW_API JwwStatus jww_S_Comment(JwwDrawing* d, const char* text) {
  return WithText(d, text, [](TJGdata& jg, U16 s) { jg.S_Comment(s); });
}
JWW_API JwwStatus jww_S_Area(JwwDrawing* d) {
  return OnDrawing(d, [](TJGdata& jg) { jg.S_Area(); });
}
JWW_API JwwStatus jww_S_LGrp(JwwDrawing* d, int lgrp) {
  return OnDrawing(d, [=](TJGdata& jg) { jg.S_LGrp(lgrp); });
}
JWW_API JwwStatus jww_S_Lay(JwwDrawing* d, int lay) {
  return OnDrawing(d, [=](TJGdata& jg) { jg.S_Lay(lay); });
}
JWW_API JwwStatus jww_S_Col(JwwDrawing* d, int col, int mode) {
  return OnDrawing(d, [=](TJGdata& jg) { jg.S_Col(col, mode); });
}
JWW_API JwwStatus jww_S_Ltp(JwwDrawing* d, int ltp, int mode) {
  return OnDrawing(d, [=](TJGdata& jg) { jg.S_Ltp(ltp, mode); });
}
JWW_API JwwStatus jww_S_Wid(JwwDrawing* d, int wid) {
  return OnDrawing(d, [=](TJGdata& jg) { jg.S_Wid(wid); });
}
JWW_API JwwStatus jww_S_Mjs(JwwDrawing* d, int mjs, double mw, double mh,
                            double md, int col, int mode) {
  return OnDrawing(d,
                   [=](TJGdata& jg) { jg.S_Mjs(mjs, mw, mh, md, col, mode); });
}
JWW_API JwwStatus jww_S_Mbs(JwwDrawing* d, int mbs) {
  return OnDrawing(d, [=](TJGdata& jg) { jg.S_Mbs(mbs); });
}
JWW_API JwwStatus jww_S_Font(JwwDrawing* d, const char* font) {
  return WithText(d, font, [](TJGdata& jg, U16 s) { jg.S_Font(s); });
}
JWW_API JwwStatus jww_S_PCol(JwwDrawing* d, int col, int mode) {
  return OnDrawing(d, [=](TJGdata& jg) { jg.S_PCol(col, mode); });
}
JWW_API JwwStatus jww_S_SCol(JwwDrawing* d, int rgb) {
  return OnDrawing(d, [=](TJGdata& jg) { jg.S_SCol(rgb); });
}
JWW_API JwwStatus jww_S_Attr(JwwDrawing* d, int bits) {
  return OnDrawing(d, [=](TJGdata& jg) { jg.S_Attr(bits); });
}

JWW_API JwwStatus jww_S_Line(JwwDrawing* d, double x1, double y1, double x2,
                             double y2) {
  return OnDrawing(d, [=](TJGdata& jg) { jg.S_Line(x1, y1, x2, y2); });
}
// The S_PLine calls keep nothing in this layer from one to the next. A sequence of them has to use
// the same drawing, whose TJGdata is the one object they are passed on to.
JWW_API JwwStatus jww_S_PLineStart(JwwDrawing* d) {
  return OnDrawing(d, [](TJGdata& jg) { jg.S_PLineStart(); });
}
JWW_API JwwStatus jww_S_PLineEnd(JwwDrawing* d) {
  return OnDrawing(d, [](TJGdata& jg) { jg.S_PLineEnd(); });
}
JWW_API JwwStatus jww_S_PLineSet(JwwDrawing* d, double x1, double y1, double x2,
                                 double y2) {
  return OnDrawing(d, [=](TJGdata& jg) { jg.S_PLineSet(x1, y1, x2, y2); });
}
JWW_API JwwStatus jww_S_PLine(JwwDrawing* d) {
  return OnDrawing(d, [](TJGdata& jg) { jg.S_PLine(); });
}
JWW_API JwwStatus jww_S_PLineReset(JwwDrawing* d) {
  return OnDrawing(d, [](TJGdata& jg) { jg.S_PLineReset(); });
}
JWW_API JwwStatus jww_S_Ten(JwwDrawing* d, double x, double y) {
  return OnDrawing(d, [=](TJGdata& jg) { jg.S_Ten(x, y); });
}
JWW_API JwwStatus jww_S_Mark(JwwDrawing* d, double x, double y, double bai,
                             double ang, int cod) {
  return OnDrawing(d, [=](TJGdata& jg) { jg.S_Mark(x, y, bai, ang, cod); });
}
JWW_API JwwStatus jww_S_Circle(JwwDrawing* d, double x, double y, double r) {
  return OnDrawing(d, [=](TJGdata& jg) { jg.S_Circle(x, y, r); });
}
// Here sa and ea come before h and ka, while S_SolidC, S_SolidD, S_SolidO and S_SolidG take h and
// ka first. These are all doubles, so a swapped pair still compiles.
JWW_API JwwStatus jww_S_Arc(JwwDrawing* d, double x, double y, double r,
                            double sa, double ea, double h, double ka) {
  return OnDrawing(d, [=](TJGdata& jg) { jg.S_Arc(x, y, r, sa, ea, h, ka); });
}
JWW_API JwwStatus jww_S_Text(JwwDrawing* d, int no, double x1, double y1,
                             double x2, double y2, const char* text) {
  // The numbers are captured by value, but the text arrives as the lambda's argument, because
  // WithText converts it only after its null checks.
  return WithText(
      d, text, [=](TJGdata& jg, U16 s) { jg.S_Text(no, x1, y1, x2, y2, s); });
}
// Eight doubles in a row, the two l points before the two t points. The compiler cannot tell them
// apart, so the order has to be kept by hand when this call is changed.
JWW_API JwwStatus jww_S_Dim(JwwDrawing* d, double lx1, double ly1, double lx2,
                            double ly2, double tx1, double ty1, double tx2,
                            double ty2, const char* text) {
  return WithText(d, text, [=](TJGdata& jg, U16 s) {
    jg.S_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, s);
  });
}
JWW_API JwwStatus jww_S_Solid2(JwwDrawing* d, double x1, double y1, double x2,
                               double y2) {
  return OnDrawing(d, [=](TJGdata& jg) { jg.S_Solid2(x1, y1, x2, y2); });
}
JWW_API JwwStatus jww_S_Solid3(JwwDrawing* d, double x1, double y1, double x2,
                               double y2, double x3, double y3) {
  return OnDrawing(d,
                   [=](TJGdata& jg) { jg.S_Solid3(x1, y1, x2, y2, x3, y3); });
}
JWW_API JwwStatus jww_S_Solid4(JwwDrawing* d, double x1, double y1, double x2,
                               double y2, double x3, double y3, double x4,
                               double y4) {
  return OnDrawing(
      d, [=](TJGdata& jg) { jg.S_Solid4(x1, y1, x2, y2, x3, y3, x4, y4); });
}
// The last argument is an int `cod` in S_SolidC and S_SolidD but a double `ri` in S_SolidO and
// S_SolidG. Calling one pair for the other would still compile, with an implicit conversion.
JWW_API JwwStatus jww_S_SolidC(JwwDrawing* d, double x, double y, double r,
                               double h, double ka, double sa, double da,
                               int cod) {
  return OnDrawing(
      d, [=](TJGdata& jg) { jg.S_SolidC(x, y, r, h, ka, sa, da, cod); });
}
JWW_API JwwStatus jww_S_SolidD(JwwDrawing* d, double x, double y, double r,
                               double h, double ka, double sa, double da,
                               int cod) {
  return OnDrawing(
      d, [=](TJGdata& jg) { jg.S_SolidD(x, y, r, h, ka, sa, da, cod); });
}
JWW_API JwwStatus jww_S_SolidO(JwwDrawing* d, double x, double y, double r,
                               double h, double ka, double sa, double da,
                               double ri) {
  return OnDrawing(
      d, [=](TJGdata& jg) { jg.S_SolidO(x, y, r, h, ka, sa, da, ri); });
}
JWW_API JwwStatus jww_S_SolidG(JwwDrawing* d, double x, double y, double r,
                               double h, double ka, double sa, double da,
                               double ri) {
  return OnDrawing(
      d, [=](TJGdata& jg) { jg.S_SolidG(x, y, r, h, ka, sa, da, ri); });
}

}  // extern "C"
