// The header values, the colour table, and the groups and layers of a
// drawing, with their names in UTF-8.
#include <cstring>
#include <string>

#include "Handle.h"
#include "JwwText.h"
#include "JwwTool.h"

namespace {

// `index` counts layers through the groups: with 16 layers in a group, 37 is group 2, layer 5. The
// caller must have checked the range, as nothing is checked here. The name points into the
// drawing's cache and holds until the drawing changes.
JwwLayer LayerOf(JwwDrawing& d, int index) {
  d.MakeNames();
  JwwLayer out{};
  out.size = sizeof out;
  out.group = index / jwwgaibu::kLayersPerGroup;
  out.layer = index % jwwgaibu::kLayersPerGroup;
  out.index = index;
  out.state = d.data.LayStat[index];
  out.name = d.layerNames[index].c_str();
  return out;
}

// `end` is the first value out of range: with 16, the values 0 to 15 pass.
bool InRange(int value, int end) { return value >= 0 && value < end; }

}  // namespace

extern "C" {

JWW_API JwwStatus jww_header(const JwwDrawing* drawing, JwwHeader* header) {
  return capi::Guard([&] {
    if (drawing == nullptr) return capi::NullArgument("drawing");
    // CheckSize also catches a null header, so there is no separate test for it.
    if (const JwwStatus s = capi::CheckSize(header, "header")) return s;
    // The UTF-8 copies are the drawing's cache, not its state.
    auto& d = const_cast<JwwDrawing&>(*drawing);
    // Fills the cache before the pointers to the file name and the font are taken further down.
    // Those strings belong to the drawing, and the caller must not free them.
    d.MakeNames();
    const TJGdata& jg = d.data;
    JwwHeader h{};
    h.size = sizeof h;
    h.utf8 = jg.MojiCode ? 1 : 0;
    h.zusun = jg.Zusun ? 1 : 0;
    h.width_lines = jg.WidF ? 1 : 0;
    h.indexed_points = jg.IPointN;
    h.axis_angle = jg.Jikukaku;
    h.sheet_width = jg.ZumenXsize;
    h.sheet_height = jg.ZumenYsize;
    h.area_x1 = jg.AreaX1;
    h.area_y1 = jg.AreaY1;
    h.area_x2 = jg.AreaX2;
    h.area_y2 = jg.AreaY2;
    h.current_group = jg.CurLGrp;
    h.current_layer = jg.CurLay;
    h.current_colour = jg.CurCol;
    h.current_line_type = jg.CurLtp;
    h.current_width = jg.CurWid;
    h.current_text_type = jg.CurMjs;
    h.current_text_width = jg.CurMjsW;
    h.current_text_height = jg.CurMjsH;
    h.current_text_spacing = jg.CurMjsD;
    h.current_text_colour = jg.CurMjsC;
    // The loop runs over the size of the drawing's table, so text_types must have at least as many
    // elements.
    for (std::size_t t = 0; t < jg.Mojisyu.size(); ++t)
      h.text_types[t] = JwwTextType{jg.Mojisyu[t].mw, jg.Mojisyu[t].mh,
                                    jg.Mojisyu[t].md, jg.Mojisyu[t].col};
    h.drawing_file = d.drawingFile.c_str();
    h.current_font = d.currentFont.c_str();
    capi::CopyOut(h, header, header->size);
    return JWW_OK;
  });
}

JWW_API JwwStatus jww_colour_table(const JwwDrawing* drawing, int index,
                                   int* rgb) {
  return capi::Guard([&] {
    if (drawing == nullptr) return capi::NullArgument("drawing");
    if (rgb == nullptr) return capi::NullArgument("rgb");
    // The table is used from index 1, so 0 is refused. The upper bound follows the array's size,
    // but the 1..356 in the message is fixed text and has to be changed along with it.
    if (index < 1 || index >= static_cast<int>(drawing->data.RGB.size()))
      return capi::Fail(
          JWW_ERR_ARGUMENT,
          "colour table index " + std::to_string(index) + " is outside 1..356");
    *rgb = drawing->data.RGB[index];
    return JWW_OK;
  });
}

// The colour is not checked here: GetColorDisp gets whatever int the caller passes.
JWW_API JwwStatus jww_screen_colour(JwwDrawing* drawing, int colour, int* rgb) {
  return capi::Guard([&] {
    if (drawing == nullptr) return capi::NullArgument("drawing");
    if (rgb == nullptr) return capi::NullArgument("rgb");
    *rgb = drawing->data.GetColorDisp(colour);
    return JWW_OK;
  });
}

JWW_API JwwStatus jww_group(const JwwDrawing* drawing, int number,
                            JwwGroup* group) {
  return capi::Guard([&] {
    if (drawing == nullptr) return capi::NullArgument("drawing");
    if (const JwwStatus s = capi::CheckSize(group, "group")) return s;
    // The arrays below are indexed with `number` directly, so this check has to stand before them.
    if (!InRange(number, jwwgaibu::kGroupCount))
      return capi::Fail(JWW_ERR_ARGUMENT, "group " + std::to_string(number) +
                                              " is outside 0..15");
    // The const is cast away for the cache alone, as in jww_header.
    auto& d = const_cast<JwwDrawing&>(*drawing);
    d.MakeNames();
    JwwGroup out{};
    out.size = sizeof out;
    out.number = number;
    out.state = d.data.LGrpStat[number];
    out.scale = d.data.LGrpScale[number];
    out.name = d.groupNames[number].c_str();
    capi::CopyOut(out, group, group->size);
    return JWW_OK;
  });
}

JWW_API JwwStatus jww_layer(const JwwDrawing* drawing, int group, int layer,
                            JwwLayer* out) {
  return capi::Guard([&] {
    if (drawing == nullptr) return capi::NullArgument("drawing");
    if (const JwwStatus s = capi::CheckSize(out, "out")) return s;
    // Group and layer are checked apart, since a check of the combined index would not do: group 0
    // with layer 20 would give index 20, which is group 1, layer 4.
    if (!InRange(group, jwwgaibu::kGroupCount) ||
        !InRange(layer, jwwgaibu::kLayersPerGroup))
      return capi::Fail(JWW_ERR_ARGUMENT,
                        "layer " + std::to_string(group) + "-" +
                            std::to_string(layer) +
                            " is outside 0..15 in group or layer");
    auto& d = const_cast<JwwDrawing&>(*drawing);
    capi::CopyOut(LayerOf(d, group * jwwgaibu::kLayersPerGroup + layer), out,
                  out->size);
    return JWW_OK;
  });
}

// Several layers may share a name, so the search takes a starting index. To go through the
// matches, call again with the returned index plus 1 until JWW_ERR_NOT_FOUND comes back. This
// relies on LayersNamed listing the layers in rising order of index.
JWW_API JwwStatus jww_layer_by_name(const JwwDrawing* drawing, const char* name,
                                    int from, JwwLayer* out) {
  return capi::Guard([&] {
    if (drawing == nullptr) return capi::NullArgument("drawing");
    if (name == nullptr) return capi::NullArgument("name");
    if (const JwwStatus s = capi::CheckSize(out, "out")) return s;
    // 256 itself is allowed: it is the start that follows a match on the last layer, 255, and it
    // leads to JWW_ERR_NOT_FOUND instead of an argument error.
    if (from < 0 || from > jwwgaibu::kLayerCount)
      return capi::Fail(JWW_ERR_ARGUMENT,
                        "start " + std::to_string(from) + " is outside 0..256");
    auto& d = const_cast<JwwDrawing&>(*drawing);
    for (const jwwgaibu::LayerRef& found :
         jwwgaibu::LayersNamed(d.data, jwwgaibu::FromUtf8(name)))
      if (found.Index() >= from) {
        capi::CopyOut(LayerOf(d, found.Index()), out, out->size);
        return JWW_OK;
      }
    // Also reached when layers of that name exist but lie before `from`. `out` has not been
    // written then.
    return capi::Fail(JWW_ERR_NOT_FOUND,
                      "no layer is named \"" + std::string(name) + "\"");
  });
}

}  // extern "C"
