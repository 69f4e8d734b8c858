"""The shared library JwwGaibuC and its C declarations, through ctypes.

Every struct here mirrors one of ``JwwGaibuC.h`` field for field; every
function is declared with its argument and result types, so that ctypes
converts and checks each call.
"""
from __future__ import annotations

import ctypes
import os
import sys
from ctypes import (POINTER, Structure, c_char, c_char_p, c_double, c_int,
                    c_int64, c_size_t, c_ubyte, c_uint64, c_void_p)
from pathlib import Path

_HERE = Path(__file__).resolve().parent


def _library_path() -> Path:
    """The shared library: ``JWWGAIBU_LIBRARY`` if set, else the one in the
    package's own folder."""
    chosen = os.environ.get("JWWGAIBU_LIBRARY")
    if chosen:
        return Path(chosen)
    names = (["JwwGaibuC.dll"] if sys.platform == "win32" else
             ["libJwwGaibuC.so.1", "libJwwGaibuC.so"])
    for name in names:
        if (_HERE / name).exists():
            return _HERE / name
    raise ImportError(f"jwwgaibu: the shared library ({' or '.join(names)}) "
                      f"is not in {_HERE}")


lib = ctypes.CDLL(str(_library_path()))

Status = c_int


class ReadReport(Structure):
    _fields_ = [("size", c_size_t), ("verdict", c_int), ("encoding", c_int),
                ("error", c_int), ("ends_with_break", c_int),
                ("broken_at_end", c_int), ("binary", c_int),
                ("bytes", c_uint64), ("lines", c_uint64),
                ("blank_lines", c_uint64), ("header_lines", c_uint64),
                ("layer_lines", c_uint64), ("taken_lines", c_uint64),
                ("untaken_lines", c_uint64), ("replacements", c_uint64),
                ("first_replacement_line", c_uint64),
                ("nul_bytes", c_uint64), ("control_bytes", c_uint64),
                ("last_line", c_uint64)]


class TextType(Structure):
    _fields_ = [("width", c_double), ("height", c_double),
                ("spacing", c_double), ("colour", c_int)]


class Header(Structure):
    _fields_ = [("size", c_size_t), ("utf8", c_int), ("zusun", c_int),
                ("width_lines", c_int), ("indexed_points", c_int),
                ("axis_angle", c_double), ("sheet_width", c_double),
                ("sheet_height", c_double), ("area_x1", c_double),
                ("area_y1", c_double), ("area_x2", c_double),
                ("area_y2", c_double), ("current_group", c_int),
                ("current_layer", c_int), ("current_colour", c_int),
                ("current_line_type", c_int), ("current_width", c_int),
                ("current_text_type", c_int),
                ("current_text_width", c_double),
                ("current_text_height", c_double),
                ("current_text_spacing", c_double),
                ("current_text_colour", c_int),
                ("text_types", TextType * 11),
                ("drawing_file", c_char_p), ("current_font", c_char_p)]


class Group(Structure):
    _fields_ = [("size", c_size_t), ("number", c_int), ("state", c_int),
                ("scale", c_double), ("name", c_char_p)]


class Layer(Structure):
    _fields_ = [("size", c_size_t), ("group", c_int), ("layer", c_int),
                ("index", c_int), ("state", c_int), ("name", c_char_p)]


class Attr(Structure):
    _fields_ = [("point_number", c_int), ("group", c_int), ("layer", c_int),
                ("colour", c_int), ("line_type", c_int), ("width", c_int),
                ("bits", c_int)]


class Entry(Structure):
    _fields_ = [("kind", c_int), ("index", c_int), ("group", c_int),
                ("layer", c_int)]


class Line(Structure):
    _fields_ = [("att", Attr), ("curve", c_int), ("x1", c_double),
                ("y1", c_double), ("x2", c_double), ("y2", c_double)]


class Circle(Structure):
    _fields_ = [("att", Attr), ("cx", c_double), ("cy", c_double),
                ("r", c_double)]


class Arc(Structure):
    _fields_ = [("att", Attr), ("cx", c_double), ("cy", c_double),
                ("r", c_double), ("start_angle", c_double),
                ("end_angle", c_double), ("flatness", c_double),
                ("tilt", c_double)]


class Text(Structure):
    _fields_ = [("att", Attr), ("keyword", c_int), ("base_point", c_int),
                ("text_type", c_int), ("width", c_double),
                ("height", c_double), ("spacing", c_double),
                ("x1", c_double), ("y1", c_double), ("x2", c_double),
                ("y2", c_double), ("font", c_char_p), ("text", c_char_p)]


class Point(Structure):
    _fields_ = [("att", Attr), ("x", c_double), ("y", c_double)]


class Mark(Structure):
    _fields_ = [("att", Attr), ("x", c_double), ("y", c_double),
                ("scale", c_double), ("angle", c_double), ("code", c_int)]


class Dimension(Structure):
    _fields_ = [("att", Attr), ("line", Line), ("text", Text)]


class Block(Structure):
    _fields_ = [("att", Attr), ("x", c_double), ("y", c_double),
                ("name", c_char_p)]


class Solid2(Structure):
    _fields_ = [("att", Attr), ("rgb", c_int)] + [
        (n, c_double) for n in ("x1", "y1", "x2", "y2")]


class Solid3(Structure):
    _fields_ = [("att", Attr), ("rgb", c_int)] + [
        (n, c_double) for n in ("x1", "y1", "x2", "y2", "x3", "y3")]


class Solid4(Structure):
    _fields_ = [("att", Attr), ("rgb", c_int)] + [
        (n, c_double)
        for n in ("x1", "y1", "x2", "y2", "x3", "y3", "x4", "y4")]


_ROUND = ("cx", "cy", "r", "flatness", "tilt", "angle1", "angle2")


class SolidC(Structure):
    _fields_ = ([("att", Attr), ("rgb", c_int)] +
                [(n, c_double) for n in _ROUND] + [("code", c_int)])


class SolidD(Structure):
    _fields_ = ([("att", Attr), ("rgb", c_int)] +
                [(n, c_double) for n in _ROUND] + [("inner", c_double)])


class Overrides(Structure):
    _fields_ = [("size", c_size_t)] + [
        (n, c_int) for n in ("group", "layer", "colour", "line_type",
                             "width", "text_colour", "base_point",
                             "solid_rgb")]


class SaveReport(Structure):
    _fields_ = [("size", c_size_t), ("utf8", c_int), ("code_page", c_int),
                ("lines", c_int64), ("bytes", c_uint64),
                ("question_marks", c_int64),
                ("first_question_line", c_int64)]


LOSS_REASONS = 7


class LossReport(Structure):
    _fields_ = [("size", c_size_t), ("chosen", c_int64),
                ("written", c_int64), ("lost", c_int64),
                ("counts", c_int64 * LOSS_REASONS), ("kept", c_int64)]


class LostEntry(Structure):
    _fields_ = [("size", c_size_t), ("position", c_int64), ("kind", c_int),
                ("index", c_int), ("group", c_int), ("layer", c_int),
                ("reason", c_int), ("x", c_double), ("y", c_double),
                ("what", c_char_p)]


#: The C struct of each kind code.
RECORDS: dict[int, type[Structure]] = {
    1: Line, 2: Circle, 3: Arc, 4: Text, 5: Point, 6: Mark, 7: Dimension,
    8: Block, 9: Solid2, 10: Solid3, 11: Solid4, 12: SolidC, 13: SolidC,
    14: SolidD, 15: SolidD}

ChooseFn = ctypes.CFUNCTYPE(c_int, c_void_p, c_int64, POINTER(Entry),
                            POINTER(Attr))

D = c_void_p  # a JwwDrawing*
_d, _i, _f, _s = c_double, c_int, c_double, c_char_p


def _declare(name: str, *args) -> None:
    function = getattr(lib, name)
    function.argtypes = list(args)
    function.restype = Status


lib.jww_last_error.argtypes = []
lib.jww_last_error.restype = c_char_p
for _name, _args in {
    "jww_version": (POINTER(c_int),) * 3,
    "jww_drawing_create": (POINTER(c_void_p),),
    "jww_drawing_free": (D,),
    "jww_read_file": (D, c_char_p, POINTER(ReadReport)),
    "jww_read_bytes": (D, c_char_p, c_size_t, POINTER(ReadReport)),
    "jww_read_reason": (D, POINTER(c_char_p)),
    "jww_read_description": (D, POINTER(c_char_p)),
    "jww_header": (D, POINTER(Header)),
    "jww_colour_table": (D, _i, POINTER(c_int)),
    "jww_screen_colour": (D, _i, POINTER(c_int)),
    "jww_group": (D, _i, POINTER(Group)),
    "jww_layer": (D, _i, _i, POINTER(Layer)),
    "jww_layer_by_name": (D, c_char_p, _i, POINTER(Layer)),
    "jww_entry_count": (D, POINTER(c_int64)),
    "jww_entries": (D, c_int64, c_int64, c_void_p, c_size_t,
                    POINTER(c_int64)),
    "jww_record_count": (D, _i, POINTER(c_int64)),
    "jww_records": (D, _i, c_int64, c_int64, c_void_p, c_size_t,
                    POINTER(c_int64)),
    "jww_record_size": (_i, POINTER(c_size_t)),
    "jww_DataInit": (D,), "jww_S_Init": (D,), "jww_StopJwwGaibu": (D,),
    "jww_command_count": (D, POINTER(c_int64)),
    "jww_command_line": (D, c_int64, POINTER(c_char_p)),
    "jww_save": (D, c_char_p, POINTER(SaveReport)),
    "jww_save_description": (D, POINTER(c_char_p)),
    "jww_loss_report": (D, POINTER(LossReport)),
    "jww_lost_entry": (D, c_int64, POINTER(LostEntry)),
    "jww_loss_description": (D, POINTER(c_char_p)),
    "jww_what_reemit_loses": (D, POINTER(c_ubyte), c_int64,
                              POINTER(Overrides), _i, _i),
    "jww_set_file_code_page": (_i,),
    "jww_file_code_page": (POINTER(c_int),),
    "jww_real_to_str": (_d, POINTER(c_char), c_size_t),
    "jww_SendMem": (D, _s), "jww_S_Comment": (D, _s), "jww_S_Area": (D,),
    "jww_S_LGrp": (D, _i), "jww_S_Lay": (D, _i), "jww_S_Col": (D, _i, _i),
    "jww_S_Ltp": (D, _i, _i), "jww_S_Wid": (D, _i),
    "jww_S_Mjs": (D, _i, _f, _f, _f, _i, _i), "jww_S_Mbs": (D, _i),
    "jww_S_Font": (D, _s), "jww_S_PCol": (D, _i, _i), "jww_S_SCol": (D, _i),
    "jww_S_Attr": (D, _i),
    "jww_S_Line": (D, _f, _f, _f, _f), "jww_S_PLineStart": (D,),
    "jww_S_PLineEnd": (D,), "jww_S_PLineSet": (D, _f, _f, _f, _f),
    "jww_S_PLine": (D,), "jww_S_PLineReset": (D,),
    "jww_S_Ten": (D, _f, _f), "jww_S_Mark": (D, _f, _f, _f, _f, _i),
    "jww_S_Circle": (D, _f, _f, _f),
    "jww_S_Arc": (D, _f, _f, _f, _f, _f, _f, _f),
    "jww_S_Text": (D, _i, _f, _f, _f, _f, _s),
    "jww_S_Dim": (D,) + (_f,) * 8 + (_s,),
    "jww_S_Solid2": (D,) + (_f,) * 4, "jww_S_Solid3": (D,) + (_f,) * 6,
    "jww_S_Solid4": (D,) + (_f,) * 8,
    "jww_S_SolidC": (D,) + (_f,) * 7 + (_i,),
    "jww_S_SolidD": (D,) + (_f,) * 7 + (_i,),
    "jww_S_SolidO": (D,) + (_f,) * 8, "jww_S_SolidG": (D,) + (_f,) * 8,
    "jww_A_LGrp": (D, _i), "jww_A_Lay": (D, _i), "jww_A_Col": (D, _i, _i),
    "jww_A_Ltp": (D, _i, _i), "jww_A_Wid": (D, _i),
    "jww_A_Mjs": (D, _i, _f, _f, _f, _i, _i), "jww_A_Mbs": (D, _i),
    "jww_A_Font": (D, _s), "jww_A_PCol": (D, _i, _i), "jww_A_SCol": (D, _i),
    "jww_A_Attr": (D, _i),
    "jww_A_Line": (D, POINTER(Attr)) + (_f,) * 4,
    "jww_A_Ten": (D, POINTER(Attr)) + (_f,) * 2,
    "jww_A_Mark": (D, POINTER(Attr)) + (_f,) * 4 + (_i,),
    "jww_A_Circle": (D, POINTER(Attr)) + (_f,) * 3,
    "jww_A_Arc": (D, POINTER(Attr)) + (_f,) * 7,
    "jww_A_Text": (D, POINTER(Attr), _i) + (_f,) * 4 + (_s,),
    "jww_A_Dim": (D, POINTER(Attr)) + (_f,) * 8 + (_s,),
    "jww_A_Solid2": (D, POINTER(Attr)) + (_f,) * 4,
    "jww_A_Solid3": (D, POINTER(Attr)) + (_f,) * 6,
    "jww_A_Solid4": (D, POINTER(Attr)) + (_f,) * 8,
    "jww_A_SolidC": (D, POINTER(Attr)) + (_f,) * 7 + (_i,),
    "jww_A_SolidD": (D, POINTER(Attr)) + (_f,) * 7 + (_i,),
    "jww_A_SolidO": (D, POINTER(Attr)) + (_f,) * 8,
    "jww_A_SolidG": (D, POINTER(Attr)) + (_f,) * 8,
    "jww_reemit": (D, ChooseFn, c_void_p, POINTER(Overrides), _i),
    "jww_reemit_layers": (D, POINTER(c_ubyte), POINTER(Overrides), _i),
    "jww_reemit_kinds": (D, POINTER(c_ubyte), POINTER(Overrides), _i),
    "jww_reemit_plan": (D, POINTER(c_ubyte), c_int64, POINTER(Overrides),
                        _i, _i),
}.items():
    _declare(_name, *_args)


def check_sizes() -> None:
    """Fails at import when a struct here is not the library's size."""
    size = c_size_t()
    for kind, record in RECORDS.items():
        if lib.jww_record_size(kind, ctypes.byref(size)) != 0 or \
                size.value != ctypes.sizeof(record):
            raise ImportError(f"jwwgaibu: kind {kind} has {size.value} bytes "
                              f"in the library, {ctypes.sizeof(record)} here")


check_sizes()
