"""Reading: the sample's report, groups, layers and entities, and every way
a read fails."""
import os
import shutil
import warnings

import pytest

import jwwgaibu
from jwwgaibu import Kind


@pytest.fixture(scope="module")
def drawing(sample):
    jwwgaibu.set_file_code_page(jwwgaibu.HOST_CODE_PAGE)
    return jwwgaibu.read(sample)


def test_the_sample_reads_whole_with_its_header_groups_and_layers(drawing):
    r = drawing.report
    assert (r.verdict, r.encoding, r.lines) == (
        jwwgaibu.Verdict.WHOLE, jwwgaibu.Encoding.CODE_PAGE, 1023)
    assert r.reason == "read to its end" and "lines: 1023" in r.description
    assert drawing.header.zusun and drawing.header.sheet_width == 1189.0
    assert "図面 データ" in drawing.header.drawing_file
    assert drawing.groups[0] == jwwgaibu.Group(0, "配置図", 10, 100.0)
    assert drawing.layers[4] == jwwgaibu.Layer(0, 4, "壁", 2)
    assert drawing.layers[0x1F].index == 0x1F
    assert [(l.group, l.layer) for l in drawing.layers_by_name("E-LITE")][:2] \
        == [(0, 7), (0, 8)]
    assert drawing.layer_by_name("no such layer") is None


def test_entities_in_file_order_by_kind_and_by_layer(drawing):
    entities = list(drawing.entities)
    assert len(entities) == len(drawing.entities) == 254
    table = drawing.entry_table()
    assert [e.kind for e in entities] == list(table.kinds)
    assert [(e.group, e.layer) for e in entities] == \
        list(zip(table.groups, table.layers))
    assert all(type(e) is type(drawing.records(e.kind)[0]) for e in entities)
    walls = list(drawing.entities.on_layer(0, 4))
    assert len(walls) == 24 and all(isinstance(e, jwwgaibu.Line)
                                    for e in walls)
    texts = list(drawing.entities.of_kind(Kind.TEXT))
    assert len(texts) == drawing.count(Kind.TEXT) == 27
    assert texts[0].text == "ｷｯﾁﾝ6" and texts[0].font == "Arial"
    dim = drawing.records(Kind.DIMENSION)[0]
    assert (dim.group, dim.layer, dim.text.text) == (0, 5, "4883")
    with pytest.raises(Exception):
        texts[0].text = "changed"  # read-only


# One entity of every kind, built through the C interface and read back: the
# class and every field must come from its own kind's struct.
ATTRIBUTES = jwwgaibu.Attributes(0, 3, 9, 2, 1, 0, 4)
BUILT = [
    ("a_line", (1.0, 2.0, 3.0, 4.0), Kind.LINE,
     dict(curve=0, x1=1.0, y1=2.0, x2=3.0, y2=4.0)),
    ("a_circle", (1.0, 2.0, 5.0), Kind.CIRCLE, dict(cx=1.0, cy=2.0, r=5.0)),
    ("a_arc", (1.0, 2.0, 5.0, 10.0, 80.0, 0.5, 30.0), Kind.ARC,
     dict(cx=1.0, cy=2.0, r=5.0, start_angle=10.0, end_angle=80.0,
          flatness=0.5, tilt=30.0)),
    ("a_text", (3, 1.0, 2.0, 8.0, 0.0, "日本語 \"q\""), Kind.TEXT,
     dict(keyword=3, x1=1.0, y1=2.0, x2=8.0, y2=0.0, text="日本語 \"q\"")),
    ("a_ten", (7.0, 8.0), Kind.POINT, dict(x=7.0, y=8.0)),
    ("a_mark", (7.0, 8.0, 2.0, 45.0, 3), Kind.MARK,
     dict(x=7.0, y=8.0, scale=2.0, angle=45.0, code=3)),
    ("a_solid2", (0.0, 0.0, 4.0, 5.0), Kind.SOLID2,
     dict(x1=0.0, y1=0.0, x2=4.0, y2=5.0)),
    ("a_solid3", (0.0, 0.0, 4.0, 0.0, 0.0, 3.0), Kind.SOLID3,
     dict(x2=4.0, y3=3.0)),
    ("a_solid4", (0.0, 0.0, 4.0, 0.0, 4.0, 3.0, 0.0, 3.0), Kind.SOLID4,
     dict(x3=4.0, y3=3.0, x4=0.0, y4=3.0)),
    ("a_solid_c", (1.0, 2.0, 5.0, 1.0, 0.0, 0.0, 90.0, 5), Kind.SOLIDC,
     dict(cx=1.0, r=5.0, angle2=90.0, code=5)),
    ("a_solid_d", (1.0, 2.0, 5.0, 1.0, 0.0, 0.0, 90.0, 100), Kind.SOLIDE,
     dict(cy=2.0, code=100)),
    ("a_solid_o", (1.0, 2.0, 5.0, 1.0, 0.0, 0.0, 90.0, 2.0), Kind.SOLIDO,
     dict(r=5.0, inner=2.0)),
    ("a_solid_g", (1.0, 2.0, 6.0, 1.0, 0.0, 10.0, 90.0, 3.0), Kind.SOLIDG,
     dict(r=6.0, angle1=10.0, inner=3.0)),
]


@pytest.mark.parametrize("adder,args,kind,expected", BUILT,
                         ids=[b[0] for b in BUILT])
def test_every_kind_reads_back_as_built(adder, args, kind, expected):
    d = jwwgaibu.Drawing()
    getattr(d, adder)(*args, attributes=ATTRIBUTES)
    (entity,) = list(d.entities)
    assert entity.kind == kind and d.count(kind) == 1
    assert (entity.group, entity.layer) == (3, 9)
    assert entity.attributes.bits == 4
    for name, value in expected.items():
        assert getattr(entity, name) == value, name


def test_a_dimension_reads_back_with_its_line_and_text():
    d = jwwgaibu.Drawing()
    d.a_lgrp(2)
    d.a_lay(5)
    d.a_dim(0.0, 0.0, 100.0, 0.0, 40.0, 5.0, 20.0, 0.0, "")
    (dim,) = list(d.entities)
    assert isinstance(dim, jwwgaibu.Dimension) and (dim.group, dim.layer) \
        == (2, 5)
    assert (dim.line.x2, dim.text.x1, dim.text.text) == (100.0, 40.0, "100")


def test_entities_added_after_a_read_show_at_once(drawing, sample):
    d = jwwgaibu.read(sample)
    before = len(d.entities)
    d.a_line(0.0, 0.0, 1.0, 1.0)
    assert len(d.entities) == before + 1
    assert isinstance(d.entities[before], jwwgaibu.Line)


@pytest.mark.parametrize("content,error,words", [
    (b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", jwwgaibu.NotATempFileError,
     "not a temp file"),
    (b"", jwwgaibu.NotATempFileError, "no line"),
    (b"just some text\r\nof another kind\r\n", jwwgaibu.NotATempFileError,
     "header"),
], ids=["picture", "empty", "other-text"])
def test_a_foreign_file_raises_with_the_reason(tmp_path, content, error,
                                               words):
    path = tmp_path / "JWC_TEMP.TXT"
    path.write_bytes(content)
    with pytest.raises(error) as caught:
        jwwgaibu.read(path)
    assert words in str(caught.value)
    assert str(path) in str(caught.value)


def test_a_missing_file_is_an_os_error_with_the_reason(tmp_path):
    with pytest.raises(OSError, match="No such file"):
        jwwgaibu.read(tmp_path / "missing" / "JWC_TEMP.TXT")


def test_a_cut_file_warns_and_can_be_made_an_error(tmp_path, sample):
    path = tmp_path / "JWC_TEMP.TXT"
    path.write_bytes(sample.read_bytes().rstrip(b"\r\n"))
    with pytest.warns(jwwgaibu.PossiblyCutWarning, match="line break"):
        d = jwwgaibu.read(path)
    assert d.report.verdict == jwwgaibu.Verdict.POSSIBLY_CUT
    assert len(d.entities) == 254
    with pytest.raises(jwwgaibu.PossiblyCutError):
        jwwgaibu.read(path, strict=True)
    with warnings.catch_warnings():
        warnings.simplefilter("error", jwwgaibu.PossiblyCutWarning)
        with pytest.raises(jwwgaibu.PossiblyCutWarning):
            jwwgaibu.read(path)


def test_bad_numbers_raise_with_the_reason(drawing):
    with pytest.raises(jwwgaibu.JwwError, match="outside 0..15"):
        drawing.layer(16, 0)
    with pytest.raises(ValueError):
        drawing.records(0)
    with pytest.raises(jwwgaibu.JwwError, match="code page 12345"):
        jwwgaibu.set_file_code_page(12345)
    assert jwwgaibu.file_code_page() == jwwgaibu.HOST_CODE_PAGE
    closed = jwwgaibu.Drawing()
    closed.close()
    with pytest.raises(ValueError, match="closed"):
        closed.entities[0]


def test_a_file_whose_name_is_not_utf8_is_read_and_written(tmp_path, sample):
    """Linux file names are bytes: one that is no UTF-8 stays the same file
    on its way through the library."""
    folder = os.fsencode(tmp_path)
    name = os.fsdecode(folder + b"/JWC_\xff.TXT")
    shutil.copy(sample, name)
    d = jwwgaibu.read(name)
    assert len(d.entities) == 254
    d.s_init()
    d.s_line(0, 0, 1, 1)
    out = os.fsdecode(folder + b"/OUT_\xfe.TXT")
    d.save(out)
    assert os.path.exists(os.fsencode(out))
