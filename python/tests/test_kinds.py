"""The package's kinds against the library's: every kind code the C
interface knows (JwwGaibuC.h's JWW_KIND_... and the codes the library gives a
record size for) has its member of Kind, its C struct, its maker and its
short name, so that a kind added to the library is noticed here."""
import ctypes
import re
from pathlib import Path

from jwwgaibu import Kind
from jwwgaibu import _native as native
from jwwgaibu import entities

HEADER = Path(__file__).resolve().parents[2] / "include/JwwGaibuC.h"


def header_kinds() -> tuple[dict[str, int], int]:
    """The header's kind codes by name, and its JWW_KIND_COUNT."""
    codes = {name: int(code) for name, code in re.findall(
        r"^#define JWW_KIND_(\w+) (\d+)", HEADER.read_text(), re.M)}
    return codes, codes.pop("COUNT")


def library_kinds() -> list[int]:
    """The codes the library gives a record size for, probed past the end."""
    size = ctypes.c_size_t()
    known = [kind for kind in range(-1, 64)
             if native.lib.jww_record_size(kind, ctypes.byref(size)) == 0]
    return known


def test_the_header_and_the_library_agree_on_the_kinds():
    codes, count = header_kinds()
    assert sorted(codes.values()) == list(range(1, count + 1))
    assert library_kinds() == list(range(1, count + 1))


def test_every_kind_of_the_library_has_its_member_struct_maker_and_name():
    codes, count = header_kinds()
    assert {k.name: k.value for k in Kind} == codes
    every = set(range(1, count + 1))
    assert set(native.RECORDS) == every
    assert set(entities.MAKERS) == every
    assert set(entities._SHORT_NAMES) == every
    names = [k.short_name for k in Kind]
    assert len(set(names)) == len(names) and all(names)
