// What re-emission loses: each chosen entry judged by the writer's own
// decisions (format/Writable.h).
#include <cmath>        // std::isfinite
#include <cstddef>      // std::size_t
#include <optional>     // the reason of one entry
#include <string>       // std::string, std::to_string
#include <string_view>  // std::u16string_view
#include <utility>      // std::move
#include <vector>       // the answers of a choice or plan, by position

#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "JwwReemit.h"
#include "JwwText.h"
#include "JwwWriteBack.h"
#include "MyFunc.h"
#include "format/CommandFormat.h"
#include "format/Writable.h"
#include "sys/TextFile.h"

namespace jwwgaibu {
namespace {

using namespace detail;  // the writer's decisions
using t318::sys::TextEncoding;

// The reason names, in the order of LossReason.
constexpr std::string_view kReasonNames[] = {
    "block insert",         "point number",       "z4 beside z5",
    "empty text",           "text without a run", "degenerate geometry",
    "unencodable character"};
// The table is indexed by the value of LossReason. This catches a missing name but not a wrong
// order, so a new reason needs its name at the matching position.
static_assert(std::size(kReasonNames) == kLossReasonCount);

// What the writer makes of one entry: left out for `refused`, or written
// otherwise for `altered`, or as it is.
struct Fate {
  // An entry ends with at most one reason that counts. A refusal outranks an alteration, because
  // what is not written cannot be written otherwise.
  std::optional<LossReason> refused;
  std::optional<LossReason> altered;
  const char* what = "";  // the words of the first reason found
  double x = 0.0, y = 0.0;

  bool Lost() const { return refused.has_value() || altered.has_value(); }
  // Call only when Lost() is true: with neither reason set this would read an empty optional.
  LossReason Reason() const { return refused ? *refused : *altered; }

  // An empty reason means the writer accepts the entry, so callers pass the result of a refusal
  // test straight in, along with words that are then ignored. The first refusal stays.
  void Refuse(std::optional<LossReason> reason, const char* words) {
    if (!reason || refused) return;
    refused = reason;
    what = words;
  }
  // Alterations are found in the order of LossReason, so the first stays.
  void Alter(bool applies, LossReason reason, const char* words) {
    // After a refusal or an earlier alteration this does nothing. The order of the calls in Judge
    // therefore decides which reason is reported, and moving one changes the counts.
    if (!applies || refused || altered) return;
    altered = reason;
    what = words;
  }
};

// The strings of the command file that a text gives: what the command file
// cannot hold in them.
class Encodability {
 public:
  explicit Encodability(const TJGdata& d)
      : encoding_(d.MojiCode ? TextEncoding::Utf8 : TextEncoding::Legacy),
        currentFont_(d.CurFont) {}

  // A line break counts as a loss even in an encoding that can hold it.
  bool Lacks(std::u16string_view text) const {
    for (const char16_t c : text)
      if (c == u'\r' || c == u'\n') return true;  // dropped from its line
    return t318::sys::CountUnencodable(text, encoding_) > 0;
  }
  // When the name stands for the current font, the current font's own name is checked instead, as
  // NamesCurrentFont decides.
  bool LacksFont(std::u16string_view font) const {
    return Lacks(NamesCurrentFont(font) ? std::u16string_view(currentFont_)
                                        : font);
  }

 private:
  TextEncoding encoding_;
  // A view into the drawing's CurFont, so the drawing must outlive this object and keep that
  // string unchanged.
  std::u16string_view currentFont_;
};

// Called after the refusal test, and before the alterations that belong to one kind of entity. A
// text with both a point number and an unencodable character is thus reported under the point
// number.
void Attributes(Fate& f, const TJwwEntAttr& att) {
  f.Alter(att.IPNo != 0, LossReason::PointNumber,
          "its numbered point not referred to");
  f.Alter(AttrWrittenOtherwise(att.Attr), LossReason::Z4BesideZ5,
          "z4 dropped beside z5");
}

// The fate of one stored entity of kind `kind`.
struct Judge {
  // Made afresh for each entry, since fate collects the result of one call. Each overload notes
  // the position first, so that a refused entry can be located too.
  const Encodability& enc;
  int kind;
  Fate fate;

  void operator()(const TJwwEntLine& e) {
    At(e.x1, e.y1);
    fate.Refuse(LineRefusal(e.x1, e.y1, e.x2, e.y2), "line of one point");
    Attributes(fate, e.att);
  }
  void operator()(const TJwwEntCircle& e) {
    At(e.cx, e.cy);
    fate.Refuse(CircleRefusal(e.cr), "circle of no radius");
    Attributes(fate, e.att);
  }
  void operator()(const TJwwEntArc& e) {
    At(e.cx, e.cy);
    fate.Refuse(ArcRefusal(e.cr, e.he), "arc of no size");
    Attributes(fate, e.att);
  }
  void operator()(const TJwwEntText& e) {
    At(e.x1, e.y1);
    // The words are chosen even when r is empty: the comparison is then false, and Refuse drops
    // the words along with the empty reason.
    const Refusal r = TextRefusal(e.x2, e.y2, e.st);
    fate.Refuse(r, r == LossReason::ZeroRun
                       ? "text without a run"
                       : "text without a visible character");
    Attributes(fate, e.att);
    fate.Alter(enc.Lacks(e.st) || enc.LacksFont(e.fo), LossReason::Unencodable,
               "characters written as \"?\" or dropped");
  }
  void operator()(const TJwwEntPnt& e) {
    At(e.px, e.py);
    Attributes(fate, e.att);
  }
  void operator()(const TJwwEntMark& e) {
    At(e.px, e.py);
    Attributes(fate, e.att);
    fate.Alter(MarkWrittenOtherwise(e.bai, e.cod), LossReason::Degenerate,
               "mark of scale 0 or of no known code, written as the default");
  }
  void operator()(const TJwwEntDim& e) {
    At(e.lin.x1, e.lin.y1);
    const Refusal r =
        DimRefusal(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.txt.x2, e.txt.y2);
    fate.Refuse(r, r == LossReason::ZeroRun ? "dimension text without a run"
                                            : "dimension line of one point");
    Attributes(fate, e.att);
    // An empty dimension text is replaced by the measured length, so its own characters are not
    // checked, though its font still is. As the first alteration stays, a measured text in an
    // unencodable font is reported as empty text.
    const bool measured = DimTextMeasured(e.txt.st);
    fate.Alter(measured, LossReason::EmptyText,
               "empty dimension text, written as the measured length");
    fate.Alter((!measured && enc.Lacks(e.txt.st)) || enc.LacksFont(e.txt.fo),
               LossReason::Unencodable,
               "characters written as \"?\" or dropped");
  }
  void operator()(const TJwwEntBlk& e) {
    At(e.px, e.py);
    // Refused whatever its values, so its attributes are not looked at: no alteration could be
    // recorded after this.
    fate.Refuse(LossReason::BlockInsert, "block insert, not written");
  }
  void operator()(const TJwwEntSld2& e) {
    At(e.x1, e.y1);
    fate.Refuse(Solid2Refusal(e.x1, e.y1, e.x2, e.y2), "solid of one point");
    Attributes(fate, e.att);
  }
  void operator()(const TJwwEntSld3& e) {
    At(e.x1, e.y1);
    fate.Refuse(Solid3Refusal(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3),
                "triangle with coinciding corners");
    Attributes(fate, e.att);
  }
  void operator()(const TJwwEntSld4& e) {
    At(e.x1, e.y1);
    // The two arrays run in parallel: index k holds the x and y of corner k + 1.
    const double xs[] = {e.x1, e.x2, e.x3, e.x4};
    const double ys[] = {e.y1, e.y2, e.y3, e.y4};
    const Solid4Fate s = Solid4Written(xs, ys);
    fate.Refuse(s.refusal, "solid with coinciding corners");
    Attributes(fate, e.att);
    // Three corners kept means the solid is written as a triangle. If the solid was refused above,
    // Alter ignores this.
    fate.Alter(s.kept.count == 3, LossReason::Degenerate,
               "solid of four corners, two the same, written as a triangle");
  }
  void operator()(const TJwwEntSldC& e) {
    At(e.cx, e.cy);
    // Two kinds of entry share this record type, so the type alone cannot choose the rule. The
    // kind from the order index does.
    fate.Refuse(kind == kEntSldC ? SolidCRefusal(e.cr, e.he, e.fl)
                                 : SolidDRefusal(e.cr, e.he, e.fl),
                "circular solid of no size or of no known code");
    Attributes(fate, e.att);
  }
  void operator()(const TJwwEntSldD& e) {
    At(e.cx, e.cy);
    fate.Refuse(RingRefusal(e.cr, e.he, e.ri), "ring solid of no size");
    Attributes(fate, e.att);
  }

  void At(double x, double y) {
    fate.x = x;
    fate.y = y;
  }
};

// Adds up the fates of single entries into one report. It holds no reference to the entries it has
// seen.
class Tally {
 public:
  explicit Tally(const TJGdata& d) : enc_(d) {}

  void Entry(const EntityEntry& entry, const TJwwEntAttr& att,
             const auto& record) {
    ++report_.chosen;
    Judge judge{enc_, entry.kind, {}};
    judge(record);
    const Fate& fate = judge.fate;
    // Altered entries count as written. Of three entries, one as it is, one altered and one
    // refused, chosen is 3, written is 2 and two are counted as lost.
    if (!fate.refused) ++report_.written;
    if (!fate.Lost()) return;
    // Each lost entry adds to exactly one reason, which is why the counts can be summed to the
    // number of lost entries.
    ++report_.counts[static_cast<std::size_t>(fate.Reason())];
    // Only the first kLostEntriesKept examples are stored, so the list stays short for a large
    // drawing while the counts go on.
    if (report_.first.size() < kLostEntriesKept)
      report_.first.push_back(
          {entry, att.LGrp, att.Lay, fate.Reason(), fate.x, fate.y, fate.what});
  }

  // Callable only on an expiring Tally, because it moves the report out.
  LossReport Finish() && { return std::move(report_); }

 private:
  Encodability enc_;
  LossReport report_;
};

// Walks the order index as re-emission does, judging the entries that
// `chosen` (given the entry and its attributes) takes.
template <class Chosen>
LossReport Judged(const TJGdata& d, Chosen chosen) {
  Tally tally(d);
  ForEachEntity(d, [&](const EntityEntry& e, const auto& record) {
    // chosen is asked once for each entry the walk visits. Reemit and ReemitEach rely on this when
    // they record the answers of a caller's function.
    if (chosen(e, record.att)) tally.Entry(e, record.att, record);
  });
  return std::move(tally).Finish();
}

// A group or layer number as its hexadecimal digit.
char Hex(int v) { return v >= 0 && v < 16 ? "0123456789ABCDEF"[v] : '?'; }

// Infinity and NaN become "?", so RealToStr is given finite values only.
std::string Number(double v) {
  return std::isfinite(v) ? ToUtf8(RealToStr(v)) : std::string("?");
}

}  // namespace

std::string_view LossReasonName(LossReason reason) {
  // The cast is unsigned, so a negative value becomes a huge one and fails the same bound check as
  // a value past the end.
  const auto i = static_cast<std::size_t>(reason);
  return i < kLossReasonCount ? kReasonNames[i] : std::string_view("unknown");
}

std::size_t LossReport::Lost() const {
  std::size_t n = 0;
  for (const std::size_t c : counts) n += c;
  return n;
}

LossReport WhatReemitLoses(const TJGdata& data) {
  return Judged(data, [](const auto&, const auto&) { return true; });
}

// An empty choose takes every entry.
LossReport WhatReemitLoses(const TJGdata& data, const EntryChoice& choose,
                           const Overrides&, Curves) {
  // No override and no way of writing curves changes what is lost.
  if (!choose)
    return Judged(data, [](const auto&, const auto&) { return true; });
  return Judged(data, [&](const EntityEntry& e, const TJwwEntAttr& att) {
    return choose(e, att);
  });
}

LossReport WhatReemitLoses(const TJGdata& data, const LayerSet& layers,
                           const Overrides& overrides, Curves curves) {
  return WhatReemitLoses(data, OnLayers(layers), overrides, curves);
}

LossReport WhatReemitLoses(const TJGdata& data, const EntryPlan& plan, Curves) {
  // An empty plan takes every entry, like an empty choice.
  if (!plan) return WhatReemitLoses(data);
  // A null answer leaves the entry out and any other takes it. What the overrides contain is not
  // looked at.
  return Judged(data, [&](const EntityEntry& e, const TJwwEntAttr& att) {
    return plan(e, att) != nullptr;
  });
}

// The report and the writing see the same decisions, and a choice or plan
// is asked once per entry: a tool that counts or logs in it sees each entry
// once. The first pass keeps each answer by position; the writing replays
// them.
bool Reemit(TJGdata& data, const EntryChoice& choose,
            const Overrides& overrides, Curves curves, LossReport& report) {
  // With no function to ask there are no answers to keep, so judging and writing simply follow
  // each other.
  if (!choose) {
    report = WhatReemitLoses(data, choose, overrides, curves);
    const bool completed = Reemit(data, choose, overrides, curves);
    if (!completed) report.written = 0;
    return completed;
  }
  // One slot per entry of the order index, all starting as "not chosen". An entry the first pass
  // never reached would therefore not be written.
  std::vector<char> chosen(EntityOrder(data).size(), 0);
  // The report is made before the writing, which receives data as non-const. Judging afterwards
  // could describe a changed drawing.
  report = WhatReemitLoses(
      data,
      [&](const EntityEntry& e, const TJwwEntAttr& att) {
        const bool yes = choose(e, att);
        // Guards the index: an entry whose position has no slot is still judged, but its answer is
        // not kept and the replay below answers no for it.
        if (e.position >= 0 &&
            static_cast<std::size_t>(e.position) < chosen.size())
          chosen[static_cast<std::size_t>(e.position)] = yes ? 1 : 0;
        return yes;
      },
      overrides, curves);
  // This overload takes no report and does the writing. It gets the recorded answers in place of
  // the caller's function.
  const bool completed = Reemit(
      data,
      [&](const EntityEntry& e, const TJwwEntAttr&) {
        return e.position >= 0 &&
               static_cast<std::size_t>(e.position) < chosen.size() &&
               chosen[static_cast<std::size_t>(e.position)] != 0;
      },
      overrides, curves);
  // An unfinished writing reports nothing as written, while chosen and the loss counts keep what
  // the first pass found.
  if (!completed) report.written = 0;
  return completed;
}

bool Reemit(TJGdata& data, const LayerSet& layers, const Overrides& overrides,
            Curves curves, LossReport& report) {
  return Reemit(data, OnLayers(layers), overrides, curves, report);
}

bool ReemitEach(TJGdata& data, const EntryPlan& plan, Curves curves,
                LossReport& report) {
  if (!plan) {
    report = WhatReemitLoses(data, plan, curves);
    const bool completed = ReemitEach(data, plan, curves);
    if (!completed) report.written = 0;
    return completed;
  }
  // Keeps the plan's pointers, not copies of the overrides. Whatever the plan returns must stay
  // valid until ReemitEach is done, so one object reused for every answer would give all entries
  // its last contents.
  std::vector<const Overrides*> planned(EntityOrder(data).size(), nullptr);
  report = WhatReemitLoses(
      data,
      [&](const EntityEntry& e, const TJwwEntAttr& att) {
        const Overrides* o = plan(e, att);
        if (e.position >= 0 &&
            static_cast<std::size_t>(e.position) < planned.size())
          planned[static_cast<std::size_t>(e.position)] = o;
        return o;
      },
      curves);
  const bool completed = ReemitEach(
      data,
      [&](const EntityEntry& e, const TJwwEntAttr&) -> const Overrides* {
        // A position without a slot answers null, which leaves the entry out just as a null from
        // the plan would.
        return e.position >= 0 &&
                       static_cast<std::size_t>(e.position) < planned.size()
                   ? planned[static_cast<std::size_t>(e.position)]
                   : nullptr;
      },
      curves);
  if (!completed) report.written = 0;
  return completed;
}

std::string DescribeLosses(const LossReport& report) {
  // Gives "1 chosen entry" but "0 chosen entries" and "2 chosen entries".
  const std::string chosen = std::to_string(report.chosen) + " chosen entr" +
                             (report.chosen == 1 ? "y" : "ies");
  if (report.Lossless())
    return "nothing is lost: " + chosen + ", all written as they are\n";
  // The first number counts refused and altered entries together, so it and the written count can
  // add up to more than the chosen ones.
  std::string text =
      "lost or written otherwise: " + std::to_string(report.Lost()) + " (" +
      chosen + ", " + std::to_string(report.written) + " written)\n";
  for (std::size_t i = 0; i < kLossReasonCount; ++i)
    if (report.counts[i] > 0)
      text += "  " + std::string(kReasonNames[i]) + ": " +
              std::to_string(report.counts[i]) + "\n";
  // These are the stored examples only and may be fewer than the counts above them.
  for (const LostEntry& e : report.first) {
    // Group and layer are printed as one digit each, side by side: group 0 with layer 11 gives
    // "layer 0B".
    text += "  e.g. " + std::string(KindName(e.entry.kind)) + " at position " +
            std::to_string(e.entry.position) + ", layer " + Hex(e.group) +
            Hex(e.layer);
    text += " (" + Number(e.x) + ", " + Number(e.y) + "): " + e.what + "\n";
  }
  return text;
}

}  // namespace jwwgaibu
