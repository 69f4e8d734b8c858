// Re-emission through the C interface: all or a chosen part of the drawing
// (a C callback, layers, kinds, or a plan of overrides per entry).
#include <string>
#include <vector>

#include "Handle.h"
#include "JwwEntities.h"
#include "JwwReemit.h"

namespace {

JwwStatus ToOverrides(const JwwOverrides* in, jwwgaibu::Overrides& out) {
  if (in == nullptr) return JWW_OK;
  if (const JwwStatus s = capi::CheckSize(in, "overrides")) return s;
  out = jwwgaibu::Overrides{in->group,      in->layer,      in->colour,
                            in->line_type,  in->width,      in->text_colour,
                            in->base_point, in->solid_rgb};
  return JWW_OK;
}

JwwStatus ToCurves(int curves, jwwgaibu::Curves& out) {
  if (curves != JWW_CURVES_AS_LINES && curves != JWW_CURVES_AS_POLYLINES)
    return capi::Fail(JWW_ERR_ARGUMENT, "curves " + std::to_string(curves) +
                                            " is neither 0 nor 1");
  out = curves == JWW_CURVES_AS_LINES ? jwwgaibu::Curves::AsLines
                                      : jwwgaibu::Curves::AsPolylines;
  return JWW_OK;
}

JwwStatus Completed(bool completed) {
  return completed ? JWW_OK
                   : capi::Fail(JWW_ERR_STOPPED,
                                "the Escape key stopped the re-emission; the "
                                "command list is empty");
}

// Runs a re-emission with the checked overrides and curves.
template <class F>
JwwStatus Run(JwwDrawing* d, const JwwOverrides* overrides, int curves,
              F&& f) {
  return capi::Guard([&] {
    if (d == nullptr) return capi::NullArgument("drawing");
    jwwgaibu::Overrides o;
    jwwgaibu::Curves c{};
    if (const JwwStatus s = ToOverrides(overrides, o)) return s;
    if (const JwwStatus s = ToCurves(curves, c)) return s;
    return f(d->data, o, c);
  });
}

}  // namespace

extern "C" {

JWW_API JwwStatus jww_reemit(JwwDrawing* d, JwwChooseFn choose, void* user,
                             const JwwOverrides* overrides, int curves) {
  return Run(d, overrides, curves,
             [&](TJGdata& jg, const jwwgaibu::Overrides& o,
                 jwwgaibu::Curves c) {
               jwwgaibu::EntryChoice choice;
               if (choose != nullptr)
                 choice = [&](const jwwgaibu::EntityEntry& e,
                              const TJwwEntAttr& a) {
                   const JwwEntry entry{e.kind, e.index, a.LGrp, a.Lay};
                   const JwwAttr att{a.IPNo, a.LGrp, a.Lay, a.Col,
                                     a.Ltp,  a.Wid,  a.Attr};
                   return choose(user, e.position, &entry, &att) != 0;
                 };
               return Completed(jwwgaibu::Reemit(jg, choice, o, c));
             });
}

JWW_API JwwStatus jww_reemit_layers(JwwDrawing* d,
                                    const unsigned char* layers,
                                    const JwwOverrides* overrides,
                                    int curves) {
  if (layers == nullptr) return capi::NullArgument("layers");
  return Run(d, overrides, curves,
             [&](TJGdata& jg, const jwwgaibu::Overrides& o,
                 jwwgaibu::Curves c) {
               jwwgaibu::LayerSet set;
               for (int i = 0; i < jwwgaibu::kLayerCount; ++i)
                 set[static_cast<std::size_t>(i)] = layers[i] != 0;
               return Completed(jwwgaibu::Reemit(jg, set, o, c));
             });
}

JWW_API JwwStatus jww_reemit_kinds(JwwDrawing* d, const unsigned char* kinds,
                                   const JwwOverrides* overrides,
                                   int curves) {
  if (kinds == nullptr) return capi::NullArgument("kinds");
  return Run(d, overrides, curves,
             [&](TJGdata& jg, const jwwgaibu::Overrides& o,
                 jwwgaibu::Curves c) {
               const jwwgaibu::EntryChoice choice =
                   [kinds](const jwwgaibu::EntityEntry& e, const TJwwEntAttr&) {
                     return e.kind >= 1 && e.kind <= jwwgaibu::kEntKindCount &&
                            kinds[e.kind] != 0;
                   };
               return Completed(jwwgaibu::Reemit(jg, choice, o, c));
             });
}

JWW_API JwwStatus jww_reemit_plan(JwwDrawing* d, const unsigned char* plan,
                                  int64_t plan_count,
                                  const JwwOverrides* overrides,
                                  int override_count, int curves) {
  return capi::Guard([&] {
    if (d == nullptr) return capi::NullArgument("drawing");
    if (plan == nullptr && plan_count > 0) return capi::NullArgument("plan");
    const auto entries =
        static_cast<int64_t>(jwwgaibu::EntityOrder(d->data).size());
    if (plan_count != entries)
      return capi::Fail(JWW_ERR_ARGUMENT,
                        "the plan has " + std::to_string(plan_count) +
                            " entries, the drawing " + std::to_string(entries));
    if (override_count < 0 || override_count > 255)
      return capi::Fail(JWW_ERR_ARGUMENT, "override_count " +
                                              std::to_string(override_count) +
                                              " is outside 0..255");
    if (override_count > 0 && overrides == nullptr)
      return capi::NullArgument("overrides");
    jwwgaibu::Curves c{};
    if (const JwwStatus s = ToCurves(curves, c)) return s;
    std::vector<jwwgaibu::Overrides> sets(
        static_cast<std::size_t>(override_count));
    const std::size_t stride = override_count > 0 ? overrides->size : 0;
    for (int k = 0; k < override_count; ++k) {
      const auto* o = reinterpret_cast<const JwwOverrides*>(
          reinterpret_cast<const unsigned char*>(overrides) +
          static_cast<std::size_t>(k) * stride);
      if (o->size != stride)
        return capi::Fail(JWW_ERR_STRUCT_SIZE,
                          "overrides[" + std::to_string(k) +
                              "].size differs from overrides[0].size");
      if (const JwwStatus s = ToOverrides(o, sets[static_cast<std::size_t>(k)]))
        return s;
    }
    for (int64_t p = 0; p < plan_count; ++p)
      if (plan[p] > override_count)
        return capi::Fail(JWW_ERR_ARGUMENT,
                          "plan[" + std::to_string(p) + "] is " +
                              std::to_string(plan[p]) + ", beyond the " +
                              std::to_string(override_count) + " overrides");
    const bool completed = jwwgaibu::ReemitEach(
        d->data,
        [&](const jwwgaibu::EntityEntry& e,
            const TJwwEntAttr&) -> const jwwgaibu::Overrides* {
          if (e.position < 0 || e.position >= plan_count) return nullptr;
          const unsigned k = plan[e.position];
          return k == 0 ? nullptr : &sets[k - 1];
        },
        c);
    return Completed(completed);
  });
}

}  // extern "C"
