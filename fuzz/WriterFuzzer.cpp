// Drives the command writer and entity building with arbitrary arguments:
// any integer, any double (NaN and infinities included), any text.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>       // the operation table
#include <cstdint>     // std::uint8_t
#include <cstring>     // std::memcpy
#include <filesystem>  // temporary paths
#include <functional>  // std::function
#include <string>      // std::u16string

#include "FuzzSupport.h"
#include "JwwGaibu.h"
#include "MyFunc.h"

namespace {

// Turns fuzzer bytes into a random sequence of calls on one TJGdata: attribute and entity
// commands, entity building, re-emission, resets and saving. The entry function draws an index
// into a table of operations, and the chosen operation draws its own arguments from the same byte
// stream through a small adapter. State carries over from step to step within one input, so
// entities built early are what a later re-emission writes back. No output is compared; an input
// counts as failing only when it crashes, hangs or trips a sanitizer.
struct Args {
  // A reference, so the operation index and the arguments consume one shared stream.
  FuzzedDataProvider& in;

  int I() { return in.ConsumeIntegral<int>(); }
  // Raw bits, so NaN, infinities, negative zero and subnormals all occur.
  double D() {
    // Half the values are whole numbers from -4 to 4, because random bit patterns would almost
    // never give coinciding points, zero radii or equal sizes.
    if (in.ConsumeBool())
      return static_cast<double>(in.ConsumeIntegralInRange<int>(-4, 4));
    std::uint64_t bits = in.ConsumeIntegral<std::uint64_t>();
    double value;
    // Copying the bytes keeps the exact bit pattern; a numeric conversion could yield neither NaN
    // nor infinity.
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  // Builds UTF-16 units from byte pairs, low byte first: 0x42 0x30 gives U+3042. Zero units and
  // unpaired surrogates can occur.
  std::u16string T() {
    const std::string bytes = in.ConsumeRandomLengthString(64);
    std::u16string text;
    // An odd last byte is dropped, so 64 bytes give at most 32 units. The unsigned casts stop a
    // byte of 0x80 or more from being sign-extended over the other half.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
      text.push_back(static_cast<char16_t>(
          static_cast<unsigned char>(bytes[i]) |
          (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    return text;
  }
  // Braces evaluate left to right, so the seven draws fill the fields in declaration order.
  TJwwEntAttr A() { return {I(), I(), I(), I(), I(), I(), I()}; }
};

using Op = void (*)(TJGdata&, Args&);

// Adding, removing or reordering entries changes which operation a saved input selects.
const Op kOps[] = {
    [](TJGdata& j, Args& a) { j.SendMem(a.T()); },
    [](TJGdata& j, Args& a) { j.S_Comment(a.T()); },
    [](TJGdata& j, Args& a) {
      // S_Area takes its corners from the fields, so they are set first; the other two coordinates
      // keep their defaults.
      j.AreaX1 = a.D();
      j.AreaY2 = a.D();
      j.S_Area();
    },
    [](TJGdata& j, Args& a) { j.S_LGrp(a.I()); },
    [](TJGdata& j, Args& a) { j.S_Lay(a.I()); },
    [](TJGdata& j, Args& a) { j.S_Col(a.I(), a.I()); },
    [](TJGdata& j, Args& a) { j.S_Ltp(a.I(), a.I()); },
    [](TJGdata& j, Args& a) {
      // Widths are written only while WidF is set, and -1 falls back to CurWid, so both are varied
      // before the call.
      j.WidF = a.in.ConsumeBool();
      j.CurWid = a.I();
      j.S_Wid(a.I());
    },
    [](TJGdata& j, Args& a) {
      // CurMjs replaces a type outside 0..10, so the fallback itself may be invalid here.
      j.CurMjs = a.I();
      j.S_Mjs(a.I(), a.D(), a.D(), a.D(), a.I(), a.I());
    },
    [](TJGdata& j, Args& a) { j.S_Mbs(a.I()); },
    [](TJGdata& j, Args& a) { j.S_Font(a.T()); },
    [](TJGdata& j, Args& a) { j.S_PCol(a.I(), a.I()); },
    [](TJGdata& j, Args& a) { j.S_SCol(a.I()); },
    [](TJGdata& j, Args& a) { j.S_SColRGB(a.I(), a.I(), a.I()); },
    [](TJGdata& j, Args& a) { j.S_Attr(a.I()); },
    [](TJGdata& j, Args& a) { j.S_Attr(a.I(), a.I(), a.I(), a.I(), a.I()); },
    [](TJGdata& j, Args& a) { j.S_Line(a.D(), a.D(), a.D(), a.D()); },
    [](TJGdata& j, Args& a) { j.S_PLineSet(a.D(), a.D(), a.D(), a.D()); },
    [](TJGdata& j, Args&) { j.S_PLine(); },
    [](TJGdata& j, Args&) { j.S_PLineReset(); },
    [](TJGdata& j, Args& a) { j.S_Mark(a.D(), a.D(), a.D(), a.D(), a.I()); },
    [](TJGdata& j, Args& a) {
      j.S_Arc(a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D());
    },
    [](TJGdata& j, Args& a) {
      j.S_Text(a.I(), a.D(), a.D(), a.D(), a.D(), a.T());
    },
    [](TJGdata& j, Args& a) {
      j.S_Dim(a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.T());
    },
    [](TJGdata& j, Args& a) {
      j.S_Solid4(a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D());
    },
    [](TJGdata& j, Args& a) {
      j.S_SolidC(a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.I());
    },
    [](TJGdata& j, Args& a) {
      j.S_SolidO(a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D());
    },
    [](TJGdata& j, Args& a) { j.A_LGrp(a.I()); },
    [](TJGdata& j, Args& a) { j.A_Lay(a.I()); },
    [](TJGdata& j, Args& a) { j.A_Col(a.I(), a.I()); },
    [](TJGdata& j, Args& a) { j.A_Ltp(a.I(), a.I()); },
    [](TJGdata& j, Args& a) {
      j.CurWid = a.I();
      j.A_Wid(a.I());
    },
    [](TJGdata& j, Args& a) {
      j.CurMjs = a.I();
      j.A_Mjs(a.I(), a.D(), a.D(), a.D(), a.I(), a.I());
    },
    [](TJGdata& j, Args& a) { j.A_Mbs(a.I()); },
    [](TJGdata& j, Args& a) { j.A_Font(a.T()); },
    [](TJGdata& j, Args& a) { j.A_PCol(a.I(), a.I()); },
    [](TJGdata& j, Args& a) { j.A_SCol(a.I()); },
    [](TJGdata& j, Args& a) { j.A_SColRGB(a.I(), a.I(), a.I()); },
    [](TJGdata& j, Args& a) { j.A_Attr(a.I()); },
    [](TJGdata& j, Args& a) { j.A_Line(a.D(), a.D(), a.D(), a.D()); },
    [](TJGdata& j, Args& a) { j.A_Line(a.A(), a.D(), a.D(), a.D(), a.D()); },
    [](TJGdata& j, Args& a) { j.A_Ten(a.A(), a.D(), a.D()); },
    [](TJGdata& j, Args& a) { j.A_Mark(a.D(), a.D(), a.D(), a.D(), a.I()); },
    [](TJGdata& j, Args& a) { j.A_Circle(a.A(), a.D(), a.D(), a.D()); },
    [](TJGdata& j, Args& a) {
      j.A_Arc(a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D());
    },
    [](TJGdata& j, Args& a) {
      j.A_Text(a.A(), a.I(), a.D(), a.D(), a.D(), a.D(), a.T());
    },
    [](TJGdata& j, Args& a) {
      j.A_Dim(a.A(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D(),
              a.T());
    },
    [](TJGdata& j, Args& a) { j.A_Solid2(a.D(), a.D(), a.D(), a.D()); },
    [](TJGdata& j, Args& a) {
      j.A_Solid3(a.A(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D());
    },
    [](TJGdata& j, Args& a) {
      j.A_Solid4(a.A(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D());
    },
    [](TJGdata& j, Args& a) {
      j.A_SolidC(a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.I());
    },
    [](TJGdata& j, Args& a) {
      j.A_SolidD(a.A(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.I());
    },
    [](TJGdata& j, Args& a) {
      j.A_SolidO(a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D());
    },
    [](TJGdata& j, Args& a) {
      j.A_SolidG(a.A(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D(), a.D());
    },
    // Curve numbers on built lines, as a caller may set them by hand.
    [](TJGdata& j, Args& a) {
      // Without a line the range would be 0..-1, which the provider rejects by aborting. The small
      // number range lets several lines share a curve, and includes 0 and negatives, which mean no
      // curve.
      if (j.EntLineN > 0)
        j.EntLine[static_cast<std::size_t>(
                      a.in.ConsumeIntegralInRange(0, j.EntLineN - 1))]
            .CrvNo = a.in.ConsumeIntegralInRange(-2, 40);
    },
    [](TJGdata& j, Args& a) {
      // Zusun stays as set, so it also affects later S_EntAllp steps.
      j.Zusun = a.in.ConsumeBool();
      j.S_EntAll(a.I(), a.I(), a.I(), a.I(), a.I(), a.I(), a.I(), a.I());
    },
    [](TJGdata& j, Args& a) {
      j.S_EntAllp(a.I(), a.I(), a.I(), a.I(), a.I(), a.I(), a.I(), a.I());
    },
    [](TJGdata& j, Args&) { j.StopJwwGaibu(); },
    [](TJGdata& j, Args&) { j.S_Init(); },
    [](TJGdata& j, Args& a) {
      // Static, so the folder is made once per process and each save overwrites the same file.
      static const auto out =
          fuzzsupport::ScratchFolder("t318-writer-fuzz") / "out.txt";
      // Chooses between UTF-8 and the legacy code page for the saved file.
      j.MojiCode = a.in.ConsumeBool();
      j.SaveTempFile(out);
    },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  // Re-emission polls Escape; a real key press would make the same input behave differently
  // between runs.
  SetEscapeProbe(&fuzzsupport::NeverHeld);
  FuzzedDataProvider in(data, size);
  Args args{in};
  // A new object for each input keeps results independent of earlier inputs.
  TJGdata jg;
  jg.S_Init();
  constexpr std::size_t kOpCount = sizeof kOps / sizeof kOps[0];
  // The cap of 64 bounds the time and the entities per input. Stopping on empty data avoids
  // repeating entry 0, which an exhausted provider would select; a step that runs out midway still
  // finishes with the provider's default values.
  for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step)
    kOps[in.ConsumeIntegralInRange<std::size_t>(0, kOpCount - 1)](jg, args);
  return 0;
}
