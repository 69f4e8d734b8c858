// Re-emission through the C interface: all or a chosen part of the drawing
// (a C callback, layers, kinds, or a plan of overrides per entry), each
// keeping its loss report in the drawing.
#include <string>
#include <vector>

#include "Handle.h"
#include "JwwEntities.h"
#include "JwwReemit.h"
#include "JwwWriteBack.h"

namespace {

// Lets a C caller write a drawing's entries out again, then ask what could not be carried over.
// The callback, layer and kind entry points go through Run, which applies one set of overrides to
// whatever is chosen; the two plan entry points build a Plan, where each entry can name its own
// set. Arguments are checked before the re-emission starts, so a refused call leaves the earlier
// report in place. Both routes end in Done, which stores the new report in the drawing, and the
// last three functions read it from there.
JwwStatus ToOverrides(const JwwOverrides* in, jwwgaibu::Overrides& out) {
  // Null is accepted and leaves out as the caller made it, which here is a default-constructed
  // set.
  if (in == nullptr) return JWW_OK;
  // Statuses are tested as conditions throughout, so JWW_OK has to stay zero.
  if (const JwwStatus s = capi::CheckSize(in, "overrides")) return s;
  // Filled by position: the order here must follow the members of jwwgaibu::Overrides.
  out = jwwgaibu::Overrides{in->group,      in->layer,    in->colour,
                            in->line_type,  in->width,    in->text_colour,
                            in->base_point, in->solid_rgb};
  return JWW_OK;
}

JwwStatus ToCurves(int curves, jwwgaibu::Curves& out) {
  // C callers can pass any int, and the choice below would turn a stray 2 into polylines, so it is
  // refused first.
  if (curves != JWW_CURVES_AS_LINES && curves != JWW_CURVES_AS_POLYLINES)
    return capi::Fail(JWW_ERR_ARGUMENT, "curves " + std::to_string(curves) +
                                            " is neither 0 nor 1");
  out = curves == JWW_CURVES_AS_LINES ? jwwgaibu::Curves::AsLines
                                      : jwwgaibu::Curves::AsPolylines;
  return JWW_OK;
}

// Keeps the report of a re-emission, and tells whether it ran to its end.
JwwStatus Done(JwwDrawing& d, jwwgaibu::LossReport&& losses, bool completed) {
  // Stored even when the run was stopped, so the caller can still read the report after
  // JWW_ERR_STOPPED. Replacing it invalidates text pointers handed out earlier by jww_lost_entry
  // and jww_loss_description.
  d.losses = std::move(losses);
  d.lossDescription = jwwgaibu::DescribeLosses(d.losses);
  return completed ? JWW_OK
                   : capi::Fail(JWW_ERR_STOPPED,
                                "the Escape key stopped the re-emission; the "
                                "command list is empty");
}

// Runs a re-emission with the checked overrides and curves.
template <class F>
JwwStatus Run(JwwDrawing* d, const JwwOverrides* overrides, int curves, F&& f) {
  return capi::Guard([&] {
    if (d == nullptr) return capi::NullArgument("drawing");
    jwwgaibu::Overrides o;
    jwwgaibu::Curves c{};
    if (const JwwStatus s = ToOverrides(overrides, o)) return s;
    if (const JwwStatus s = ToCurves(curves, c)) return s;
    jwwgaibu::LossReport losses;
    // The run fills a local report; if it throws, Done is not reached and the drawing keeps its
    // previous one.
    const bool completed = f(d->data, o, c, losses);
    return Done(*d, std::move(losses), completed);
  });
}

// A plan checked against the drawing: one byte per entry, 0 to leave it
// out or k for overrides[k - 1].
struct Plan {
  std::vector<jwwgaibu::Overrides> sets;
  // Borrowed from the caller, not copied, so the array must stay alive and unchanged until the run
  // ends; sets, by contrast, holds converted copies.
  const unsigned char* codes = nullptr;
  int64_t count = 0;

  // The returned function captures this and hands out pointers into sets, so the Plan must neither
  // move nor be destroyed while it is in use.
  jwwgaibu::EntryPlan Callable() const {
    return [this](const jwwgaibu::EntityEntry& e,
                  const TJwwEntAttr&) -> const jwwgaibu::Overrides* {
      if (e.position < 0 || e.position >= count) return nullptr;
      const unsigned k = codes[e.position];
      // With two overrides, code 1 gives sets[0] and code 2 gives sets[1]. The index needs no
      // check here because MakePlan has refused larger codes.
      return k == 0 ? nullptr : &sets[k - 1];
    };
  }
};

JwwStatus MakePlan(const JwwDrawing& d, const unsigned char* codes,
                   int64_t count, const JwwOverrides* overrides,
                   int override_count, Plan& plan) {
  // A null plan passes only for a drawing without entries; a negative count gets through here but
  // fails the comparison with the entry count below.
  if (codes == nullptr && count > 0) return capi::NullArgument("plan");
  const auto entries =
      static_cast<int64_t>(jwwgaibu::EntityOrder(d.data).size());
  if (count != entries)
    return capi::Fail(JWW_ERR_ARGUMENT,
                      "the plan has " + std::to_string(count) +
                          " entries, the drawing " + std::to_string(entries));
  // A code is one byte and 0 means "leave out", which leaves 1..255 to name overrides.
  if (override_count < 0 || override_count > 255)
    return capi::Fail(JWW_ERR_ARGUMENT, "override_count " +
                                            std::to_string(override_count) +
                                            " is outside 0..255");
  if (override_count > 0 && overrides == nullptr)
    return capi::NullArgument("overrides");
  plan.sets.resize(static_cast<std::size_t>(override_count));
  // Elements are spaced by the size the caller declares, not by this library's sizeof: with a size
  // of 40, overrides[2] is read 80 bytes in. Element 0 lies at offset 0 whatever the stride, so
  // ToOverrides checks its size before the stride is used to reach another element.
  const std::size_t stride = override_count > 0 ? overrides->size : 0;
  for (int k = 0; k < override_count; ++k) {
    const auto* o = reinterpret_cast<const JwwOverrides*>(
        reinterpret_cast<const unsigned char*>(overrides) +
        static_cast<std::size_t>(k) * stride);
    if (o->size != stride)
      return capi::Fail(JWW_ERR_STRUCT_SIZE,
                        "overrides[" + std::to_string(k) +
                            "].size differs from overrides[0].size");
    if (const JwwStatus s =
            ToOverrides(o, plan.sets[static_cast<std::size_t>(k)]))
      return s;
  }
  // Every code is checked before anything is emitted, so a bad byte late in the plan cannot leave
  // a half-finished run.
  for (int64_t p = 0; p < count; ++p)
    if (codes[p] > override_count)
      return capi::Fail(JWW_ERR_ARGUMENT,
                        "plan[" + std::to_string(p) + "] is " +
                            std::to_string(codes[p]) + ", beyond the " +
                            std::to_string(override_count) + " overrides");
  plan.codes = codes;
  plan.count = count;
  return JWW_OK;
}

}  // namespace

extern "C" {

JWW_API JwwStatus jww_reemit(JwwDrawing* d, JwwChooseFn choose, void* user,
                             const JwwOverrides* overrides, int curves) {
  return Run(d, overrides, curves,
             [&](TJGdata& jg, const jwwgaibu::Overrides& o, jwwgaibu::Curves c,
                 jwwgaibu::LossReport& losses) {
               jwwgaibu::EntryChoice choice;
               // Without a callback, choice stays an empty function and is passed on as such;
               // wrapping the null pointer would call through it at the first entry.
               if (choose != nullptr)
                 choice = [&](const jwwgaibu::EntityEntry& e,
                              const TJwwEntAttr& a) {
                   // Both structs live only for this one call, so a callback that wants to keep
                   // their values must copy them.
                   const JwwEntry entry{e.kind, e.index, a.LGrp, a.Lay};
                   const JwwAttr att{a.IPNo, a.LGrp, a.Lay, a.Col,
                                     a.Ltp,  a.Wid,  a.Attr};
                   return choose(user, e.position, &entry, &att) != 0;
                 };
               return jwwgaibu::Reemit(jg, choice, o, c, losses);
             });
}

JWW_API JwwStatus jww_reemit_layers(JwwDrawing* d, const unsigned char* layers,
                                    const JwwOverrides* overrides, int curves) {
  if (layers == nullptr) return capi::NullArgument("layers");
  return Run(d, overrides, curves,
             [&](TJGdata& jg, const jwwgaibu::Overrides& o, jwwgaibu::Curves c,
                 jwwgaibu::LossReport& losses) {
               jwwgaibu::LayerSet set;
               // No length is passed, so the caller's array must hold kLayerCount bytes; any
               // nonzero byte selects its layer.
               for (int i = 0; i < jwwgaibu::kLayerCount; ++i)
                 set[static_cast<std::size_t>(i)] = layers[i] != 0;
               return jwwgaibu::Reemit(jg, set, o, c, losses);
             });
}

JWW_API JwwStatus jww_reemit_kinds(JwwDrawing* d, const unsigned char* kinds,
                                   const JwwOverrides* overrides, int curves) {
  if (kinds == nullptr) return capi::NullArgument("kinds");
  return Run(d, overrides, curves,
             [&](TJGdata& jg, const jwwgaibu::Overrides& o, jwwgaibu::Curves c,
                 jwwgaibu::LossReport& losses) {
               const jwwgaibu::EntryChoice choice =
                   [kinds](const jwwgaibu::EntityEntry& e, const TJwwEntAttr&) {
                     // The kind code is the index itself, so the array needs kEntKindCount + 1
                     // bytes, and byte 0 is not read.
                     return e.kind >= 1 && e.kind <= jwwgaibu::kEntKindCount &&
                            kinds[e.kind] != 0;
                   };
               return jwwgaibu::Reemit(jg, choice, o, c, losses);
             });
}

JWW_API JwwStatus jww_reemit_plan(JwwDrawing* d, const unsigned char* plan,
                                  int64_t plan_count,
                                  const JwwOverrides* overrides,
                                  int override_count, int curves) {
  return capi::Guard([&] {
    if (d == nullptr) return capi::NullArgument("drawing");
    Plan p;
    jwwgaibu::Curves c{};
    if (const JwwStatus s =
            MakePlan(*d, plan, plan_count, overrides, override_count, p))
      return s;
    if (const JwwStatus s = ToCurves(curves, c)) return s;
    jwwgaibu::LossReport losses;
    const bool completed =
        jwwgaibu::ReemitEach(d->data, p.Callable(), c, losses);
    return Done(*d, std::move(losses), completed);
  });
}

JWW_API JwwStatus jww_what_reemit_loses(JwwDrawing* d,
                                        const unsigned char* plan,
                                        int64_t plan_count,
                                        const JwwOverrides* overrides,
                                        int override_count, int curves) {
  return capi::Guard([&] {
    if (d == nullptr) return capi::NullArgument("drawing");
    Plan p;
    jwwgaibu::Curves c{};
    if (const JwwStatus s =
            MakePlan(*d, plan, plan_count, overrides, override_count, p))
      return s;
    if (const JwwStatus s = ToCurves(curves, c)) return s;
    // The forecast replaces the stored report just as a real run does, so jww_loss_report then
    // describes the forecast. It has no stopped state, hence the fixed true.
    return Done(*d, jwwgaibu::WhatReemitLoses(d->data, p.Callable(), c), true);
  });
}

JWW_API JwwStatus jww_loss_report(const JwwDrawing* drawing,
                                  JwwLossReport* report) {
  return capi::Guard([&] {
    if (drawing == nullptr) return capi::NullArgument("drawing");
    if (const JwwStatus s = capi::CheckSize(report, "report")) return s;
    const jwwgaibu::LossReport& l = drawing->losses;
    JwwLossReport r{};
    r.size = sizeof r;
    r.chosen = static_cast<int64_t>(l.chosen);
    r.written = static_cast<int64_t>(l.written);
    r.lost = static_cast<int64_t>(l.Lost());
    // Compares only the number of reasons. Their order must also agree on both sides, since counts
    // are copied by index and jww_lost_entry casts the reason unchanged.
    static_assert(jwwgaibu::kLossReasonCount == JWW_LOSS_REASON_COUNT);
    for (std::size_t i = 0; i < jwwgaibu::kLossReasonCount; ++i)
      r.counts[i] = static_cast<int64_t>(l.counts[i]);
    // This, not lost, bounds the index for jww_lost_entry: with 3 kept, 0 to 2 are valid.
    r.kept = static_cast<int64_t>(l.first.size());
    capi::CopyOut(r, report, report->size);
    return JWW_OK;
  });
}

JWW_API JwwStatus jww_lost_entry(const JwwDrawing* drawing, int64_t index,
                                 JwwLostEntry* entry) {
  return capi::Guard([&] {
    if (drawing == nullptr) return capi::NullArgument("drawing");
    if (const JwwStatus s = capi::CheckSize(entry, "entry")) return s;
    const auto& kept = drawing->losses.first;
    if (index < 0 || static_cast<uint64_t>(index) >= kept.size())
      return capi::Fail(JWW_ERR_ARGUMENT,
                        "lost entry " + std::to_string(index) + " of " +
                            std::to_string(kept.size()) + " kept");
    const jwwgaibu::LostEntry& l = kept[static_cast<std::size_t>(index)];
    JwwLostEntry e{};
    e.size = sizeof e;
    e.position = l.entry.position;
    e.kind = l.entry.kind;
    e.index = l.entry.index;
    e.group = l.group;
    e.layer = l.layer;
    e.reason = static_cast<int>(l.reason);
    e.x = l.x;
    e.y = l.y;
    // Points into the drawing's own report, so it lasts until the next report is stored or the
    // drawing is freed.
    e.what = l.what.c_str();
    capi::CopyOut(e, entry, entry->size);
    return JWW_OK;
  });
}

// Lends the stored text rather than copying it; the caller must not free it, and should copy it
// before starting another re-emission or forecast.
JWW_API JwwStatus jww_loss_description(const JwwDrawing* drawing,
                                       const char** description) {
  return capi::Guard([&] {
    if (drawing == nullptr) return capi::NullArgument("drawing");
    if (description == nullptr) return capi::NullArgument("description");
    *description = drawing->lossDescription.c_str();
    return JWW_OK;
  });
}

}  // extern "C"
