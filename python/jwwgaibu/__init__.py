"""jwwgaibu: tools for the host CAD program in Python.

Reads the temp file the host writes (JWC_TEMP.TXT), gives its groups,
layers and entities as Python objects, builds entities, writes commands and
saves the command file the host applies. It runs on the C interface of the
JwwGaibu library (JwwGaibuC), which the package holds::

    import jwwgaibu
    drawing = jwwgaibu.read(jwwgaibu.tool_folder() / jwwgaibu.TEMP_FILE_NAME)
    for layer in drawing.layers:
        print(layer.group, layer.layer, layer.name)
"""
from __future__ import annotations

import ctypes

from . import _native
from .drawing import (Curves, Drawing, Encoding, Entities, Entry, EntryTable,
                      Group, Header, Layer, LossReason, LossReport, LostEntry,
                      Overrides, ReadReport, SaveReport, TextType, Verdict,
                      read)
from .entities import (Arc, Attributes, Block, Circle, Dimension, Entity,
                       Kind, Line, Mark, Point, Solid2, Solid3, Solid4,
                       SolidC, SolidD, Text)
from .errors import (FileError, JwwError, NotATempFileError, PossiblyCutError,
                     PossiblyCutWarning, ReadError, StoppedError, check)
from .tool import COMMAND_FILE_NAME, WriteBackStart, start_write_back

from .tool import TEMP_FILE_NAME, tool_folder  # noqa: E402
#: Windows-31J, the code page in which the host writes its files.
HOST_CODE_PAGE = 932
#: The desktop's own code page (the default).
DESKTOP_CODE_PAGE = 0


def set_file_code_page(code_page: int) -> None:
    """SetFileCodePage: the code page of files without a byte-order mark,
    for the whole process (932 for the host's)."""
    check(_native.lib.jww_set_file_code_page(code_page))


def file_code_page() -> int:
    """The code page last chosen (0: the desktop's)."""
    out = ctypes.c_int()
    check(_native.lib.jww_file_code_page(ctypes.byref(out)))
    return out.value


def real_to_str(value: float) -> str:
    """RealToStr: a number as the host's files write it."""
    buffer = ctypes.create_string_buffer(64)
    check(_native.lib.jww_real_to_str(value, buffer, len(buffer)))
    return buffer.value.decode()


def library_version() -> tuple[int, int, int]:
    """The version of the JwwGaibuC library the package holds."""
    parts = [ctypes.c_int() for _ in range(3)]
    check(_native.lib.jww_version(*(ctypes.byref(p) for p in parts)))
    return tuple(p.value for p in parts)  # type: ignore[return-value]


__all__ = [name for name in dir() if not name.startswith("_")]
