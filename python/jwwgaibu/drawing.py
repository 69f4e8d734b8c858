"""A drawing read from the host's temp file: its report, header, groups,
layers and entities, entity building, commands, re-emission and saving."""
from __future__ import annotations

import collections.abc
import ctypes
import enum
import os
import warnings
from ctypes import byref, c_char_p, c_int, c_int64, c_ubyte
from dataclasses import dataclass, fields
from typing import (Callable, Iterable, Iterator, NamedTuple, Optional,
                    Sequence, Union)

from . import _native as native
from .entities import MAKERS, Attributes, Entity, Kind
from .errors import PossiblyCutError, PossiblyCutWarning, check, failure

PathLike = Union[str, "os.PathLike[str]"]
GROUPS, LAYERS_PER_GROUP, LAYERS = 16, 16, 256


class Verdict(enum.IntEnum):
    """What a tool may make of what was read."""
    NOT_A_TEMP_FILE = 0
    POSSIBLY_CUT = 1
    WHOLE = 2

    @property
    def words(self) -> str:
        """The verdict in words: "not a temp file", "possibly cut", "whole"."""
        return ("not a temp file", "possibly cut", "whole")[self]


class Encoding(enum.IntEnum):
    """The encoding a temp file was read in."""
    CODE_PAGE = 0  #: no byte-order mark: CP932 (the host's)
    UTF8 = 1
    UTF16LE = 2
    UTF16BE = 3


class Curves(enum.IntEnum):
    """How the lines of a polyline are written back."""
    AS_LINES = 0      #: one by one in their places (S_EntAll)
    AS_POLYLINES = 1  #: last, one "pl" ... "#" group per curve (S_EntAllp)


@dataclass(frozen=True)
class ReadReport:
    """What a read found; line numbers count from 1, 0 for none."""
    verdict: Verdict
    encoding: Encoding
    reason: str       #: why it has its verdict, e.g. "read to its end"
    description: str  #: the whole report as lines "name: value"
    bytes: int
    lines: int
    blank_lines: int
    header_lines: int
    layer_lines: int
    taken_lines: int
    untaken_lines: int
    replacements: int
    first_replacement_line: int
    nul_bytes: int
    control_bytes: int
    last_line: int
    ends_with_break: bool
    broken_at_end: bool
    binary: bool


@dataclass(frozen=True)
class Group:
    """One of the 16 layer groups (LGrpName, LGrpStat, LGrpScale)."""
    number: int
    name: str
    state: int
    scale: float


@dataclass(frozen=True)
class Layer:
    """One of the 256 layers (LayName, LayStat)."""
    group: int
    layer: int
    name: str
    state: int

    @property
    def index(self) -> int:
        """group * 16 + layer."""
        return self.group * LAYERS_PER_GROUP + self.layer


@dataclass(frozen=True)
class TextType:
    """A text type of the header (Mojisyu)."""
    width: float
    height: float
    spacing: float
    colour: int


@dataclass(frozen=True)
class Header:
    """The header values and the host's current settings."""
    utf8: bool  #: MojiCode: the file came in UTF-8
    zusun: bool  #: Zusun: the file had "bz"
    width_lines: bool  #: WidF
    indexed_points: int  #: IPointN
    axis_angle: float  #: Jikukaku
    sheet_width: float  #: ZumenXsize
    sheet_height: float  #: ZumenYsize
    area: tuple[float, float, float, float]  #: AreaX1, AreaY1, AreaX2, AreaY2
    current_group: int  #: CurLGrp
    current_layer: int  #: CurLay
    current_colour: int  #: CurCol
    current_line_type: int  #: CurLtp
    current_width: int  #: CurWid
    current_text_type: int  #: CurMjs
    current_text_size: tuple[float, float, float]  #: CurMjsW, CurMjsH, CurMjsD
    current_text_colour: int  #: CurMjsC
    text_types: tuple[TextType, ...]  #: Mojisyu 1..10 at index 0..9
    drawing_file: str  #: ZumenFile
    current_font: str  #: CurFont


class Entry(NamedTuple):
    """An entry of the file order: where an entity stands. A tuple, so that
    a choice over a million entries stays quick."""
    position: int  #: its place in the file order
    kind: Kind
    index: int     #: its index among the entities of its kind
    group: int     #: its layer group
    layer: int     #: its layer in the group


#: Kind by code, for turning a million codes into kinds at C speed.
_KINDS = (None,) + tuple(Kind)


@dataclass(frozen=True)
class Overrides:
    """What every written entity takes instead of its own value; a field left
    at its default keeps the entity's own (the arguments a1..a8 of
    S_EntAll)."""
    group: int = -1        #: outside 0..15 keeps
    layer: int = -1        #: outside 0..15 keeps
    colour: int = -1       #: pen or point colour; 10 on solids: solid_rgb
    line_type: int = -1
    width: int = -1
    text_colour: int = -1  #: colour of texts, which become the free type
    base_point: int = -1   #: of texts and dimensions
    solid_rgb: int = 0     #: packed RGB of solids when colour is 10

    def _native(self) -> native.Overrides:
        return native.Overrides(ctypes.sizeof(native.Overrides),
                                *(getattr(self, f.name) for f in fields(self)))


@dataclass(frozen=True)
class SaveReport:
    """What a save wrote (SaveCommandFile's report)."""
    path: str
    utf8: bool  #: UTF-8 with a byte-order mark, else the code page
    code_page: int  #: 932, ...; 65001 for UTF-8; 0 for the desktop's
    lines: int
    bytes: int
    question_marks: int  #: characters written as "?"
    first_question_line: int  #: where the first is, 0 for none
    description: str  #: in one line, e.g. "12 lines, 240 bytes, code page 932"


class LossReason(enum.IntEnum):
    """Why re-emission leaves an entry out or writes it otherwise."""
    BLOCK_INSERT = 0   #: no command writes a block
    POINT_NUMBER = 1   #: the reference to a numbered point
    Z4_BESIDE_Z5 = 2   #: "z4" with "z5": only "z5" is written
    EMPTY_TEXT = 3     #: a text without a visible character
    ZERO_RUN = 4       #: a text whose run is no vector
    DEGENERATE = 5     #: geometry the host cannot draw
    UNENCODABLE = 6    #: characters the encoding cannot hold, as "?"


@dataclass(frozen=True)
class LostEntry:
    """An entry that re-emission leaves out or writes otherwise."""
    position: int
    kind: Kind
    index: int
    group: int
    layer: int
    reason: LossReason
    x: float
    y: float
    what: str  #: in a few words, e.g. "z4 dropped beside z5"


@dataclass(frozen=True)
class LossReport:
    """What a re-emission lost (or would lose)."""
    chosen: int
    written: int
    counts: dict[LossReason, int]
    first: tuple[LostEntry, ...]  #: the first few, in file order
    description: str  #: as English lines

    @property
    def lost(self) -> int:
        """All entries left out or written otherwise."""
        return sum(self.counts.values())

    @property
    def lossless(self) -> bool:
        """True when nothing is lost."""
        return self.lost == 0


class EntryTable:
    """The file order in bulk: four flat sequences of ints, read from the
    library in one call (for tools that count over many entities)."""

    def __init__(self, array: ctypes.Array) -> None:
        self._array = array  # keeps the memory the views look at
        flat = memoryview(array).cast("B").cast("i")
        self.kinds: Sequence[int] = flat[0::4]
        self.indexes: Sequence[int] = flat[1::4]
        self.groups: Sequence[int] = flat[2::4]
        self.layers: Sequence[int] = flat[3::4]

    def __len__(self) -> int:
        return len(self.kinds)


def _sized(struct_type: type) -> ctypes.Structure:
    s = struct_type()
    s.size = ctypes.sizeof(struct_type)
    return s


def _utf8(text: str) -> bytes:
    return text.encode("utf-8", "surrogatepass")


def _path(path: PathLike) -> bytes:
    """A path for the library: the file system's own bytes on Linux (a name
    that is not UTF-8 stays the same file), UTF-8 on Windows."""
    return (os.fspath(path).encode("utf-8") if os.name == "nt"
            else os.fsencode(path))


class Entities(collections.abc.Sequence):
    """The entities of a drawing in file order; ``of_kind`` and
    ``on_layer`` choose some. Entities are made when first asked for."""

    def __init__(self, drawing: "Drawing") -> None:
        self._drawing = drawing

    def __len__(self) -> int:
        return len(self._drawing.entry_table())

    def __getitem__(self, position):  # type: ignore[override]
        table = self._drawing.entry_table()
        if isinstance(position, slice):
            return [self[p] for p in range(*position.indices(len(table)))]
        return self._drawing.records(Kind(table.kinds[position]))[
            table.indexes[position]]

    def __iter__(self) -> Iterator[Entity]:
        table = self._drawing.entry_table()
        lists = {k: self._drawing.records(k) for k in set(map(Kind,
                                                              set(table.kinds)))}
        for kind, index in zip(table.kinds, table.indexes):
            yield lists[kind][index]

    def of_kind(self, *kinds: Kind) -> Iterator[Entity]:
        """The entities of these kinds, in file order."""
        wanted = set(kinds)
        return (e for e in self if e.kind in wanted)

    def on_layer(self, group: int, layer: Optional[int] = None
                 ) -> Iterator[Entity]:
        """The entities on layer ``layer`` of ``group`` (every layer of the
        group when ``layer`` is None), in file order."""
        return (e for e in self if e.group == group and
                (layer is None or e.layer == layer))


class Drawing:
    """The drawing state of a temp file (a TJGdata) with its command list.

    Made by :func:`read`, or empty by ``Drawing()``; closed by ``close()``,
    a ``with`` block, or when it is no longer referenced."""

    def __init__(self) -> None:
        handle = ctypes.c_void_p()
        check(native.lib.jww_drawing_create(byref(handle)))
        self._handle = handle
        self.report: Optional[ReadReport] = None
        self._changed()

    # -- life -------------------------------------------------------------
    def close(self) -> None:
        """Frees the drawing in the library."""
        if getattr(self, "_handle", None):
            native.lib.jww_drawing_free(self._handle)
            self._handle = None

    def __del__(self) -> None:
        try:
            self.close()
        except Exception:  # the library may be gone at interpreter exit
            pass

    def __enter__(self) -> "Drawing":
        return self

    def __exit__(self, *exc) -> None:
        self.close()

    @property
    def _h(self) -> ctypes.c_void_p:
        if not self._handle:
            raise ValueError("the drawing is closed")
        return self._handle

    def _changed(self) -> None:
        self._table: Optional[EntryTable] = None
        self._records: dict[Kind, list] = {}

    # -- reading ----------------------------------------------------------
    def read(self, path: PathLike, *, strict: bool = False) -> ReadReport:
        """Reads a temp file into this drawing (adding to what it holds).

        Raises ReadError or NotATempFileError with the reason; a possibly
        cut file gives a PossiblyCutWarning, or with ``strict`` raises
        PossiblyCutError."""
        return self._finish(native.lib.jww_read_file(
            self._h, _path(path), byref(self._new_report())),
            strict)

    def read_bytes(self, data: bytes, *, strict: bool = False) -> ReadReport:
        """As :meth:`read`, from the bytes of a temp file."""
        return self._finish(native.lib.jww_read_bytes(
            self._h, data, len(data), byref(self._new_report())), strict)

    def _new_report(self) -> native.ReadReport:
        self._raw_report = _sized(native.ReadReport)
        return self._raw_report

    def _finish(self, status: int, strict: bool) -> ReadReport:
        error = failure(status)
        self._changed()
        r = self._raw_report
        reason, description = c_char_p(), c_char_p()
        native.lib.jww_read_reason(self._h, byref(reason))
        native.lib.jww_read_description(self._h, byref(description))
        self.report = ReadReport(
            Verdict(r.verdict), Encoding(r.encoding),
            (reason.value or b"").decode(), (description.value or b"").decode(),
            r.bytes, r.lines, r.blank_lines, r.header_lines, r.layer_lines,
            r.taken_lines, r.untaken_lines, r.replacements,
            r.first_replacement_line, r.nul_bytes, r.control_bytes,
            r.last_line, bool(r.ends_with_break), bool(r.broken_at_end),
            bool(r.binary))
        if error is not None:
            raise error
        if self.report.verdict == Verdict.POSSIBLY_CUT:
            message = f"possibly cut: {self.report.reason}"
            if strict:
                raise PossiblyCutError(message)
            warnings.warn(message, PossiblyCutWarning, stacklevel=3)
        return self.report

    # -- header, groups, layers --------------------------------------------
    @property
    def header(self) -> Header:
        """The header values and the host's current settings."""
        h = _sized(native.Header)
        check(native.lib.jww_header(self._h, byref(h)))
        return Header(
            bool(h.utf8), bool(h.zusun), bool(h.width_lines),
            h.indexed_points, h.axis_angle, h.sheet_width, h.sheet_height,
            (h.area_x1, h.area_y1, h.area_x2, h.area_y2), h.current_group,
            h.current_layer, h.current_colour, h.current_line_type,
            h.current_width, h.current_text_type,
            (h.current_text_width, h.current_text_height,
             h.current_text_spacing), h.current_text_colour,
            tuple(TextType(t.width, t.height, t.spacing, t.colour)
                  for t in list(h.text_types)[1:]),
            (h.drawing_file or b"").decode(), (h.current_font or b"").decode())

    @property
    def groups(self) -> tuple[Group, ...]:
        """The 16 layer groups, by number."""
        g = _sized(native.Group)
        out = []
        for number in range(GROUPS):
            check(native.lib.jww_group(self._h, number, byref(g)))
            out.append(Group(g.number, (g.name or b"").decode(), g.state,
                             g.scale))
        return tuple(out)

    @property
    def layers(self) -> tuple[Layer, ...]:
        """The 256 layers, by index (group * 16 + layer)."""
        return tuple(self.layer(g, l) for g in range(GROUPS)
                     for l in range(LAYERS_PER_GROUP))

    def layer(self, group: int, layer: int) -> Layer:
        """Layer ``layer`` of ``group`` (both 0..15)."""
        out = _sized(native.Layer)
        check(native.lib.jww_layer(self._h, group, layer, byref(out)))
        return Layer(out.group, out.layer, (out.name or b"").decode(),
                     out.state)

    def layers_by_name(self, name: str) -> list[Layer]:
        """Every layer named ``name`` exactly, in index order."""
        found, start = [], 0
        out = _sized(native.Layer)
        while start < LAYERS:
            status = native.lib.jww_layer_by_name(self._h, _utf8(name), start,
                                                  byref(out))
            if status == 6:  # JWW_ERR_NOT_FOUND
                break
            check(status)
            found.append(self.layer(out.group, out.layer))
            start = out.index + 1
        return found

    def layer_by_name(self, name: str) -> Optional[Layer]:
        """The first layer named ``name``, or None."""
        found = self.layers_by_name(name)
        return found[0] if found else None

    def colour_table(self, index: int) -> int:
        """RGB[index] of the colour table ("hrgb"), index 1..356."""
        rgb = c_int()
        check(native.lib.jww_colour_table(self._h, index, byref(rgb)))
        return rgb.value

    def screen_colour(self, colour: int) -> int:
        """GetColorDisp: the packed RGB screen colour of a host colour."""
        rgb = c_int()
        check(native.lib.jww_screen_colour(self._h, colour, byref(rgb)))
        return rgb.value

    # -- entities ------------------------------------------------------------
    @property
    def entities(self) -> Entities:
        """The entities in file order."""
        return Entities(self)

    def entry_table(self) -> EntryTable:
        """The file order in bulk (kinds, indexes, groups, layers)."""
        if self._table is None:
            n = c_int64()
            check(native.lib.jww_entry_count(self._h, byref(n)))
            array = (native.Entry * n.value)()
            check(native.lib.jww_entries(self._h, 0, n.value, array,
                                         ctypes.sizeof(native.Entry), None))
            self._table = EntryTable(array)
        return self._table

    def entries(self) -> Iterator[Entry]:
        """The entries of the file order, each with its position."""
        t = self.entry_table()
        return map(Entry._make, zip(range(len(t)),
                                    map(_KINDS.__getitem__, t.kinds),
                                    t.indexes, t.groups, t.layers))

    def records(self, kind: Kind) -> list[Entity]:
        """Every entity of one kind, in the order of its list, read in one
        call."""
        kind = Kind(kind)
        if kind not in self._records:
            n = c_int64()
            check(native.lib.jww_record_count(self._h, kind, byref(n)))
            struct = native.RECORDS[kind]
            array = (struct * n.value)()
            check(native.lib.jww_records(self._h, kind, 0, n.value, array,
                                         ctypes.sizeof(struct), None))
            make = MAKERS[kind]
            self._records[kind] = [make(kind, i, c)
                                   for i, c in enumerate(array)]
        return self._records[kind]

    def count(self, kind: Kind) -> int:
        """The number of entities of ``kind`` (EntLineN, ...)."""
        n = c_int64()
        check(native.lib.jww_record_count(self._h, Kind(kind), byref(n)))
        return n.value

    # -- state and commands -------------------------------------------------
    def data_init(self) -> None:
        """DataInit: every field to its default, every list emptied."""
        check(native.lib.jww_DataInit(self._h))
        self._changed()

    def s_init(self) -> None:
        """S_Init: prepares the writer; after reading, before any command."""
        check(native.lib.jww_S_Init(self._h))

    def stop(self) -> None:
        """StopJwwGaibu: discards the command list."""
        check(native.lib.jww_StopJwwGaibu(self._h))

    @property
    def command_count(self) -> int:
        """The number of command lines written so far (t_MemN)."""
        n = c_int64()
        check(native.lib.jww_command_count(self._h, byref(n)))
        return n.value

    @property
    def commands(self) -> list[str]:
        """The command lines written so far (t_Mem)."""
        n = c_int64()
        check(native.lib.jww_command_count(self._h, byref(n)))
        line = c_char_p()
        out = []
        for i in range(n.value):
            check(native.lib.jww_command_line(self._h, i, byref(line)))
            out.append((line.value or b"").decode())
        return out

    def save(self, path: PathLike) -> SaveReport:
        """SaveCommandFile: writes the command file for the host, whole or
        not at all; raises FileError (an OSError) with the reason when it
        could not be written."""
        r = _sized(native.SaveReport)
        path = os.fspath(path)
        check(native.lib.jww_save(self._h, _path(path), byref(r)))
        text = c_char_p()
        check(native.lib.jww_save_description(self._h, byref(text)))
        return SaveReport(path, bool(r.utf8), r.code_page, r.lines, r.bytes,
                          r.question_marks, r.first_question_line,
                          (text.value or b"").decode())

    def send_mem(self, line: str) -> None:
        """SendMem: appends one command line as it is."""
        check(native.lib.jww_SendMem(self._h, _utf8(line)))

    def s_comment(self, text: str) -> None:
        """S_Comment: "h#" and the text."""
        check(native.lib.jww_S_Comment(self._h, _utf8(text)))

    def s_area(self) -> None:
        """S_Area: "hn" with the area of the header."""
        check(native.lib.jww_S_Area(self._h))

    def s_lgrp(self, lgrp: int) -> None:
        """S_LGrp: "lg", the layer group."""
        check(native.lib.jww_S_LGrp(self._h, lgrp))

    def s_lay(self, lay: int) -> None:
        """S_Lay: "ly", the layer."""
        check(native.lib.jww_S_Lay(self._h, lay))

    def s_col(self, col: int, mode: int = 0) -> None:
        """S_Col: "lc", the pen colour (mode 1: gap-free numbering)."""
        check(native.lib.jww_S_Col(self._h, col, mode))

    def s_ltp(self, ltp: int, mode: int = 0) -> None:
        """S_Ltp: "lt", the line type."""
        check(native.lib.jww_S_Ltp(self._h, ltp, mode))

    def s_wid(self, wid: int) -> None:
        """S_Wid: "lw", the line width (-1: the host's current)."""
        check(native.lib.jww_S_Wid(self._h, wid))

    def s_mjs(self, mjs: int, mw: float = 0.0, mh: float = 0.0,
              md: float = 0.0, col: int = 0, mode: int = 0) -> None:
        """S_Mjs: "cn", a text type 1..10, or 0 with its own sizes."""
        check(native.lib.jww_S_Mjs(self._h, mjs, mw, mh, md, col, mode))

    def s_mbs(self, mbs: int) -> None:
        """S_Mbs: "cc", the base point 0..8."""
        check(native.lib.jww_S_Mbs(self._h, mbs))

    def s_font(self, font: str) -> None:
        """S_Font: the font of the texts written next."""
        check(native.lib.jww_S_Font(self._h, _utf8(font)))

    def s_pcol(self, col: int, mode: int = 0) -> None:
        """S_PCol: "pn", the point colour."""
        check(native.lib.jww_S_PCol(self._h, col, mode))

    def s_scol(self, rgb: int) -> None:
        """S_SCol: "lc10", the solid colour as packed RGB."""
        check(native.lib.jww_S_SCol(self._h, rgb))

    def s_attr(self, bits: int) -> None:
        """S_Attr: "z1".."z5" before the next entity."""
        check(native.lib.jww_S_Attr(self._h, bits))

    def s_line(self, x1: float, y1: float, x2: float, y2: float) -> None:
        """S_Line: a line."""
        check(native.lib.jww_S_Line(self._h, x1, y1, x2, y2))

    def s_pline_start(self) -> None:
        """S_PLineStart: "pl", the lines up to s_pline_end are a curve."""
        check(native.lib.jww_S_PLineStart(self._h))

    def s_pline_end(self) -> None:
        """S_PLineEnd: "#"."""
        check(native.lib.jww_S_PLineEnd(self._h))

    def s_pline_set(self, x1: float, y1: float, x2: float, y2: float) -> None:
        """S_PLineSet: buffers a segment."""
        check(native.lib.jww_S_PLineSet(self._h, x1, y1, x2, y2))

    def s_pline(self) -> None:
        """S_PLine: writes the buffered segments."""
        check(native.lib.jww_S_PLine(self._h))

    def s_pline_reset(self) -> None:
        """S_PLineReset: empties the segment buffer."""
        check(native.lib.jww_S_PLineReset(self._h))

    def s_ten(self, x: float, y: float) -> None:
        """S_Ten: a point."""
        check(native.lib.jww_S_Ten(self._h, x, y))

    def s_mark(self, x: float, y: float, bai: float = 1.0, ang: float = 0.0,
               cod: int = 0) -> None:
        """S_Mark: a mark."""
        check(native.lib.jww_S_Mark(self._h, x, y, bai, ang, cod))

    def s_circle(self, x: float, y: float, r: float) -> None:
        """S_Circle: a circle."""
        check(native.lib.jww_S_Circle(self._h, x, y, r))

    def s_arc(self, x: float, y: float, r: float, sa: float, ea: float,
              h: float = 1.0, ka: float = 0.0) -> None:
        """S_Arc: an arc (flatness h 1 for a circular one)."""
        check(native.lib.jww_S_Arc(self._h, x, y, r, sa, ea, h, ka))

    def s_text(self, no: int, x1: float, y1: float, x2: float, y2: float,
               text: str) -> None:
        """S_Text: a text at (x1, y1) with run (x2, y2)."""
        check(native.lib.jww_S_Text(self._h, no, x1, y1, x2, y2, _utf8(text)))

    def s_dim(self, lx1: float, ly1: float, lx2: float, ly2: float,
              tx1: float, ty1: float, tx2: float, ty2: float,
              text: str = "") -> None:
        """S_Dim: a dimension (a blank text writes the length)."""
        check(native.lib.jww_S_Dim(self._h, lx1, ly1, lx2, ly2, tx1, ty1, tx2,
                                   ty2, _utf8(text)))

    def s_solid2(self, x1, y1, x2, y2) -> None:
        """S_Solid2."""
        check(native.lib.jww_S_Solid2(self._h, x1, y1, x2, y2))

    def s_solid3(self, x1, y1, x2, y2, x3, y3) -> None:
        """S_Solid3."""
        check(native.lib.jww_S_Solid3(self._h, x1, y1, x2, y2, x3, y3))

    def s_solid4(self, x1, y1, x2, y2, x3, y3, x4, y4) -> None:
        """S_Solid4."""
        check(native.lib.jww_S_Solid4(self._h, x1, y1, x2, y2, x3, y3, x4,
                                      y4))

    def s_solid_c(self, x, y, r, h, ka, sa, da, cod) -> None:
        """S_SolidC: "sc"."""
        check(native.lib.jww_S_SolidC(self._h, x, y, r, h, ka, sa, da, cod))

    def s_solid_d(self, x, y, r, h, ka, sa, da, cod) -> None:
        """S_SolidD: "se"."""
        check(native.lib.jww_S_SolidD(self._h, x, y, r, h, ka, sa, da, cod))

    def s_solid_o(self, x, y, r, h, ka, sa, da, ri) -> None:
        """S_SolidO: "so"."""
        check(native.lib.jww_S_SolidO(self._h, x, y, r, h, ka, sa, da, ri))

    def s_solid_g(self, x, y, r, h, ka, sa, da, ri) -> None:
        """S_SolidG: "sg"."""
        check(native.lib.jww_S_SolidG(self._h, x, y, r, h, ka, sa, da, ri))

    # -- building ------------------------------------------------------------
    def a_lgrp(self, lgrp: int) -> None:
        """A_LGrp: the layer group of new entities."""
        check(native.lib.jww_A_LGrp(self._h, lgrp))

    def a_lay(self, lay: int) -> None:
        """A_Lay: the layer of new entities."""
        check(native.lib.jww_A_Lay(self._h, lay))

    def a_col(self, col: int, mode: int = 0) -> None:
        """A_Col: the pen colour of new entities."""
        check(native.lib.jww_A_Col(self._h, col, mode))

    def a_ltp(self, ltp: int, mode: int = 0) -> None:
        """A_Ltp."""
        check(native.lib.jww_A_Ltp(self._h, ltp, mode))

    def a_wid(self, wid: int) -> None:
        """A_Wid."""
        check(native.lib.jww_A_Wid(self._h, wid))

    def a_mjs(self, mjs: int, mw: float = 0.0, mh: float = 0.0,
              md: float = 0.0, col: int = 0, mode: int = 0) -> None:
        """A_Mjs: the text type of new texts."""
        check(native.lib.jww_A_Mjs(self._h, mjs, mw, mh, md, col, mode))

    def a_mbs(self, mbs: int) -> None:
        """A_Mbs."""
        check(native.lib.jww_A_Mbs(self._h, mbs))

    def a_font(self, font: str) -> None:
        """A_Font."""
        check(native.lib.jww_A_Font(self._h, _utf8(font)))

    def a_pcol(self, col: int, mode: int = 0) -> None:
        """A_PCol."""
        check(native.lib.jww_A_PCol(self._h, col, mode))

    def a_scol(self, rgb: int) -> None:
        """A_SCol."""
        check(native.lib.jww_A_SCol(self._h, rgb))

    def a_attr(self, bits: int) -> None:
        """A_Attr."""
        check(native.lib.jww_A_Attr(self._h, bits))

    def _add(self, name: str, attributes: Optional[Attributes], *args) -> None:
        at = None if attributes is None else byref(native.Attr(
            *(getattr(attributes, f.name) for f in fields(Attributes))))
        check(getattr(native.lib, name)(self._h, at, *args))
        self._changed()

    def a_line(self, x1, y1, x2, y2, *, attributes=None) -> None:
        """A_Line: adds a line, with ``attributes`` or the working ones."""
        self._add("jww_A_Line", attributes, x1, y1, x2, y2)

    def a_ten(self, x, y, *, attributes=None) -> None:
        """A_Ten: adds a point."""
        self._add("jww_A_Ten", attributes, x, y)

    def a_mark(self, x, y, bai=1.0, ang=0.0, cod=0, *, attributes=None
               ) -> None:
        """A_Mark: adds a mark."""
        self._add("jww_A_Mark", attributes, x, y, bai, ang, cod)

    def a_circle(self, x, y, r, *, attributes=None) -> None:
        """A_Circle: adds a circle."""
        self._add("jww_A_Circle", attributes, x, y, r)

    def a_arc(self, x, y, r, sa, ea, h=1.0, ka=0.0, *, attributes=None
              ) -> None:
        """A_Arc: adds an arc."""
        self._add("jww_A_Arc", attributes, x, y, r, sa, ea, h, ka)

    def a_text(self, no, x1, y1, x2, y2, text: str, *, attributes=None
               ) -> None:
        """A_Text: adds a text."""
        self._add("jww_A_Text", attributes, no, x1, y1, x2, y2, _utf8(text))

    def a_dim(self, lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, text: str = "",
              *, attributes=None) -> None:
        """A_Dim: adds a dimension."""
        self._add("jww_A_Dim", attributes, lx1, ly1, lx2, ly2, tx1, ty1, tx2,
                  ty2, _utf8(text))

    def a_solid2(self, x1, y1, x2, y2, *, attributes=None) -> None:
        """A_Solid2."""
        self._add("jww_A_Solid2", attributes, x1, y1, x2, y2)

    def a_solid3(self, x1, y1, x2, y2, x3, y3, *, attributes=None) -> None:
        """A_Solid3."""
        self._add("jww_A_Solid3", attributes, x1, y1, x2, y2, x3, y3)

    def a_solid4(self, x1, y1, x2, y2, x3, y3, x4, y4, *, attributes=None
                 ) -> None:
        """A_Solid4."""
        self._add("jww_A_Solid4", attributes, x1, y1, x2, y2, x3, y3, x4, y4)

    def a_solid_c(self, x, y, r, h, ka, sa, da, cod, *, attributes=None
                  ) -> None:
        """A_SolidC: "sc"."""
        self._add("jww_A_SolidC", attributes, x, y, r, h, ka, sa, da, cod)

    def a_solid_d(self, x, y, r, h, ka, sa, da, cod, *, attributes=None
                  ) -> None:
        """A_SolidD: "se"."""
        self._add("jww_A_SolidD", attributes, x, y, r, h, ka, sa, da, cod)

    def a_solid_o(self, x, y, r, h, ka, sa, da, ri, *, attributes=None
                  ) -> None:
        """A_SolidO: "so"."""
        self._add("jww_A_SolidO", attributes, x, y, r, h, ka, sa, da, ri)

    def a_solid_g(self, x, y, r, h, ka, sa, da, ri, *, attributes=None
                  ) -> None:
        """A_SolidG: "sg"."""
        self._add("jww_A_SolidG", attributes, x, y, r, h, ka, sa, da, ri)

    # -- re-emission ---------------------------------------------------------
    def reemit(self, choose: Optional[Callable[[Entry], bool]] = None, *,
               layers: Optional[Iterable[Union[Layer, tuple[int, int]]]] = None,
               kinds: Optional[Iterable[Kind]] = None,
               overrides: Optional[Overrides] = None,
               curves: Curves = Curves.AS_LINES, **by_name: int) -> int:
        """Writes back the chosen entities as commands, in file order.

        Choose with a callable of an :class:`Entry` (``choose``), with
        ``layers`` (Layer objects or (group, layer) pairs) or ``kinds``;
        without any, every entity. Overrides come as an Overrides or by
        name (``group=1, layer=15, colour=5``). Returns how many entries
        were chosen; raises StoppedError when Escape stopped the run.
        ``losses`` then tells what was left out or written otherwise."""
        if sum(x is not None for x in (choose, layers, kinds)) > 1:
            raise ValueError("choose by one of choose, layers or kinds")
        over = (overrides or Overrides(**by_name))._native()
        if layers is not None:
            chosen = self._layer_bytes(layers)
            check(native.lib.jww_reemit_layers(
                self._h, (c_ubyte * LAYERS).from_buffer(chosen), byref(over),
                curves))
            t = self.entry_table()
            return sum(1 for g, n in zip(t.groups, t.layers)
                       if 0 <= g < GROUPS and 0 <= n < LAYERS_PER_GROUP and
                       chosen[g * LAYERS_PER_GROUP + n])
        if kinds is not None:
            chosen = bytearray(16)
            for k in kinds:
                chosen[Kind(k)] = 1
            check(native.lib.jww_reemit_kinds(
                self._h, (c_ubyte * 16).from_buffer(chosen), byref(over),
                curves))
            return sum(1 for k in self.entry_table().kinds if chosen[k])
        if choose is None:
            return self._run_plan(bytearray(b"\x01") * len(self.entry_table()),
                                  [over], curves)
        plan = bytearray(map(bool, map(choose, self.entries())))
        return self._run_plan(plan, [over], curves)

    @property
    def losses(self) -> LossReport:
        """What the last re-emission (or what_reemit_loses) lost."""
        r = _sized(native.LossReport)
        check(native.lib.jww_loss_report(self._h, byref(r)))
        kept = []
        e = _sized(native.LostEntry)
        for i in range(r.kept):
            check(native.lib.jww_lost_entry(self._h, i, byref(e)))
            kept.append(LostEntry(e.position, Kind(e.kind), e.index, e.group,
                                  e.layer, LossReason(e.reason), e.x, e.y,
                                  (e.what or b"").decode()))
        text = c_char_p()
        check(native.lib.jww_loss_description(self._h, byref(text)))
        return LossReport(r.chosen, r.written,
                          {reason: r.counts[reason] for reason in LossReason},
                          tuple(kept), (text.value or b"").decode())

    def what_reemit_loses(
            self, choose: Optional[Callable[[Entry], bool]] = None, *,
            layers: Optional[Iterable[Union[Layer, tuple[int, int]]]] = None,
            kinds: Optional[Iterable[Kind]] = None,
            overrides: Optional[Overrides] = None,
            curves: Curves = Curves.AS_LINES, **by_name: int) -> LossReport:
        """What :meth:`reemit` with these arguments would lose, writing
        nothing."""
        if sum(x is not None for x in (choose, layers, kinds)) > 1:
            raise ValueError("choose by one of choose, layers or kinds")
        over = (overrides or Overrides(**by_name))._native()
        if layers is not None:
            chosen = self._layer_bytes(layers)
            choose = lambda e: chosen[e.group * LAYERS_PER_GROUP + e.layer] \
                if 0 <= e.group < GROUPS and 0 <= e.layer < LAYERS_PER_GROUP \
                else False
        elif kinds is not None:
            wanted = {Kind(k) for k in kinds}
            choose = lambda e: e.kind in wanted
        plan = (bytearray(b"\x01") * len(self.entry_table())
                if choose is None
                else bytearray(map(bool, map(choose, self.entries()))))
        n = len(plan)
        check(native.lib.jww_what_reemit_loses(
            self._h, (c_ubyte * n).from_buffer(plan) if n else None, n,
            (native.Overrides * 1)(over), 1, curves))
        return self.losses

    @staticmethod
    def _layer_bytes(layers) -> bytearray:
        chosen = bytearray(LAYERS)
        for l in layers:
            g, n = (l.group, l.layer) if isinstance(l, Layer) else l
            if not (0 <= g < GROUPS and 0 <= n < LAYERS_PER_GROUP):
                raise ValueError(f"layer ({g}, {n}) is outside 0..15")
            chosen[g * LAYERS_PER_GROUP + n] = 1
        return chosen

    def reemit_each(self, plan: Callable[[Entry], Optional[Overrides]], *,
                    curves: Curves = Curves.AS_LINES) -> int:
        """Writes back every entry in one pass, each with the Overrides that
        ``plan`` gives it (None leaves it out), so changed entities keep
        their place (ReemitEach). Returns how many were written."""
        sets: dict[Optional[Overrides], int] = {None: 0}

        def code(o: Optional[Overrides]) -> int:
            if o not in sets:
                if len(sets) == 256:
                    raise ValueError("at most 255 different Overrides")
                sets[o] = len(sets)
            return sets[o]
        codes = bytearray(map(code, map(plan, self.entries())))
        del sets[None]
        return self._run_plan(codes, [o._native() for o in sets], curves)

    def _run_plan(self, plan: bytearray, overrides: list, curves: Curves
                  ) -> int:
        n = len(plan)
        array = (native.Overrides * max(len(overrides), 1))(*overrides)
        check(native.lib.jww_reemit_plan(
            self._h, (c_ubyte * n).from_buffer(plan) if n else None, n,
            array, len(overrides), curves))
        return n - plan.count(0)


def read(path: PathLike, *, strict: bool = False) -> Drawing:
    """Reads a temp file into a new drawing.

    Raises ReadError (an OSError) when it cannot be read and
    NotATempFileError when it is no temp file, each with the reason as its
    message; a possibly cut file gives a PossiblyCutWarning (an error with
    ``strict=True``)."""
    drawing = Drawing()
    try:
        drawing.read(path, strict=strict)
    except BaseException:
        drawing.close()
        raise
    return drawing
