"""The entities of a drawing as typed, read-only objects, one class per kind
(the C structs of the library turned into dataclasses), and the kind codes.
"""
from __future__ import annotations

import enum
from dataclasses import dataclass
from typing import Callable, Union

from . import _native as native


class Kind(enum.IntEnum):
    """The kind of an entity, as its code (``TJwwEntNo.yn``)."""
    LINE = 1
    CIRCLE = 2
    ARC = 3
    TEXT = 4
    POINT = 5
    MARK = 6
    DIMENSION = 7
    BLOCK = 8
    SOLID2 = 9
    SOLID3 = 10
    SOLID4 = 11
    SOLIDC = 12  #: circular solid of the line "sc"
    SOLIDE = 13  #: circular solid of the line "se"
    SOLIDO = 14  #: ring solid of the line "so"
    SOLIDG = 15  #: ring solid of the line "sg"

    @property
    def short_name(self) -> str:
        """The library's name of the kind: "line", "circle", ... "solidG"."""
        return _SHORT_NAMES[self]


_SHORT_NAMES = {
    Kind.LINE: "line", Kind.CIRCLE: "circle", Kind.ARC: "arc",
    Kind.TEXT: "text", Kind.POINT: "point", Kind.MARK: "mark",
    Kind.DIMENSION: "dimension", Kind.BLOCK: "block",
    Kind.SOLID2: "solid2", Kind.SOLID3: "solid3", Kind.SOLID4: "solid4",
    Kind.SOLIDC: "solidC", Kind.SOLIDE: "solidE", Kind.SOLIDO: "solidO",
    Kind.SOLIDG: "solidG"}


@dataclass(frozen=True, slots=True)
class Attributes:
    """What every entity starts with (``TJwwEntAttr``)."""
    point_number: int = 0  #: IPNo: indexed point, 0 for none
    group: int = 0         #: LGrp: layer group 0..15
    layer: int = 0         #: Lay: layer 0..15 in the group
    colour: int = 0        #: Col: pen, point or text colour
    line_type: int = 0     #: Ltp
    width: int = 0         #: Wid
    bits: int = 0          #: Attr: 1, 2, 4, 8, 16 for "z1".."z5"


@dataclass(frozen=True, slots=True)
class _Entity:
    kind: Kind          #: the kind
    index: int          #: its index among the entities of its kind
    attributes: Attributes

    @property
    def group(self) -> int:
        """The layer group (for a dimension its own)."""
        return self.attributes.group

    @property
    def layer(self) -> int:
        """The layer within the group."""
        return self.attributes.layer


@dataclass(frozen=True, slots=True)
class Line(_Entity):
    """A line; ``curve`` numbers the polyline it belongs to (0: none)."""
    curve: int
    x1: float
    y1: float
    x2: float
    y2: float


@dataclass(frozen=True, slots=True)
class Circle(_Entity):
    """A circle."""
    cx: float
    cy: float
    r: float


@dataclass(frozen=True, slots=True)
class Arc(_Entity):
    """An arc, possibly of an ellipse; flatness 1 for a circular arc."""
    cx: float
    cy: float
    r: float
    start_angle: float
    end_angle: float
    flatness: float
    tilt: float


@dataclass(frozen=True, slots=True)
class Text(_Entity):
    """A text at (x1, y1); (x2, y2) is its run along the baseline."""
    keyword: int     #: no: 0 "ch" .. 9 "c2"
    base_point: int  #: cc: 0..8
    text_type: int   #: cn: 1..10, or 0 for the free type
    width: float
    height: float
    spacing: float
    x1: float
    y1: float
    x2: float
    y2: float
    font: str
    text: str


@dataclass(frozen=True, slots=True)
class Point(_Entity):
    """A point; ``attributes.colour`` is its point colour."""
    x: float
    y: float


@dataclass(frozen=True, slots=True)
class Mark(_Entity):
    """A mark of code -7..11."""
    x: float
    y: float
    scale: float
    angle: float
    code: int


@dataclass(frozen=True, slots=True)
class Dimension(_Entity):
    """A dimension: its own attributes (layer, bits), its line (whose
    attributes hold the pen) and its text."""
    line: Line
    text: Text


@dataclass(frozen=True, slots=True)
class Block(_Entity):
    """A block insert; no command writes one back."""
    x: float
    y: float
    name: str


@dataclass(frozen=True, slots=True)
class Solid2(_Entity):
    """A solid of two points; ``rgb`` shows when the colour is 10."""
    rgb: int
    x1: float
    y1: float
    x2: float
    y2: float


@dataclass(frozen=True, slots=True)
class Solid3(_Entity):
    """A solid of three points."""
    rgb: int
    x1: float
    y1: float
    x2: float
    y2: float
    x3: float
    y3: float


@dataclass(frozen=True, slots=True)
class Solid4(_Entity):
    """A solid of four points."""
    rgb: int
    x1: float
    y1: float
    x2: float
    y2: float
    x3: float
    y3: float
    x4: float
    y4: float


@dataclass(frozen=True, slots=True)
class SolidC(_Entity):
    """A circular solid of the line "sc" or "se" (see ``kind``)."""
    rgb: int
    cx: float
    cy: float
    r: float
    flatness: float
    tilt: float
    angle1: float
    angle2: float
    code: int


@dataclass(frozen=True, slots=True)
class SolidD(_Entity):
    """A ring solid of the line "so" or "sg" (see ``kind``)."""
    rgb: int
    cx: float
    cy: float
    r: float
    flatness: float
    tilt: float
    angle1: float
    angle2: float
    inner: float


Entity = Union[Line, Circle, Arc, Text, Point, Mark, Dimension, Block,
               Solid2, Solid3, Solid4, SolidC, SolidD]


def _attributes(a: native.Attr) -> Attributes:
    return Attributes(a.point_number, a.group, a.layer, a.colour, a.line_type,
                      a.width, a.bits)


def _str(b: bytes | None) -> str:
    return b.decode("utf-8") if b else ""


def _line(kind: Kind, i: int, c: native.Line) -> Line:
    return Line(kind, i, _attributes(c.att), c.curve, c.x1, c.y1, c.x2, c.y2)


def _text(kind: Kind, i: int, c: native.Text) -> Text:
    return Text(kind, i, _attributes(c.att), c.keyword, c.base_point,
                c.text_type, c.width, c.height, c.spacing, c.x1, c.y1, c.x2,
                c.y2, _str(c.font), _str(c.text))


def _plain(cls: type, names: tuple[str, ...]) -> Callable:
    def make(kind: Kind, i: int, c) -> Entity:
        return cls(kind, i, _attributes(c.att), *(getattr(c, n) for n in names))
    return make


_ROUND = ("rgb", "cx", "cy", "r", "flatness", "tilt", "angle1", "angle2")

#: How the C struct of each kind becomes its object.
MAKERS: dict[Kind, Callable[[Kind, int, object], Entity]] = {
    Kind.LINE: _line,
    Kind.CIRCLE: _plain(Circle, ("cx", "cy", "r")),
    Kind.ARC: _plain(Arc, ("cx", "cy", "r", "start_angle", "end_angle",
                           "flatness", "tilt")),
    Kind.TEXT: _text,
    Kind.POINT: _plain(Point, ("x", "y")),
    Kind.MARK: _plain(Mark, ("x", "y", "scale", "angle", "code")),
    Kind.DIMENSION: lambda k, i, c: Dimension(
        k, i, _attributes(c.att), _line(Kind.LINE, i, c.line),
        _text(Kind.TEXT, i, c.text)),
    Kind.BLOCK: lambda k, i, c: Block(k, i, _attributes(c.att), c.x, c.y,
                                      _str(c.name)),
    Kind.SOLID2: _plain(Solid2, ("rgb", "x1", "y1", "x2", "y2")),
    Kind.SOLID3: _plain(Solid3, ("rgb", "x1", "y1", "x2", "y2", "x3", "y3")),
    Kind.SOLID4: _plain(Solid4, ("rgb", "x1", "y1", "x2", "y2", "x3", "y3",
                                 "x4", "y4")),
    Kind.SOLIDC: _plain(SolidC, _ROUND + ("code",)),
    Kind.SOLIDE: _plain(SolidC, _ROUND + ("code",)),
    Kind.SOLIDO: _plain(SolidD, _ROUND + ("inner",)),
    Kind.SOLIDG: _plain(SolidD, _ROUND + ("inner",)),
}
assert set(MAKERS) == set(Kind) == set(native.RECORDS)
