"""Writing back: commands, re-emission of a choice with overrides, saving,
and what a saved command file does to the drawing when read back."""
import pytest

import jwwgaibu
from jwwgaibu import Kind


def read_back(commands: bytes) -> jwwgaibu.Drawing:
    """The drawing a command file describes: its entities as the reader
    takes them (a command file has no header, so it is no temp file)."""
    back = jwwgaibu.Drawing()
    try:
        back.read_bytes(commands)
    except jwwgaibu.NotATempFileError:
        pass
    return back


@pytest.fixture
def drawing(sample):
    jwwgaibu.set_file_code_page(jwwgaibu.HOST_CODE_PAGE)
    d = jwwgaibu.read(sample)
    d.s_init()
    return d


def test_a_choice_by_callable_layers_or_kinds_writes_the_same(sample):
    """The three ways of choosing the same entities write the same lines."""
    def written(**how):
        d = jwwgaibu.read(sample)
        d.s_init()
        d.reemit(colour=3, **how)
        return d.commands
    by_layer = written(layers=[(0, 4), jwwgaibu.Layer(0, 6, "", 0)])
    assert by_layer == written(
        choose=lambda e: (e.group, e.layer) in {(0, 4), (0, 6)})
    assert "lc3" in by_layer
    by_kind = written(kinds=[Kind.TEXT, Kind.DIMENSION])
    assert by_kind == written(
        choose=lambda e: e.kind in (Kind.TEXT, Kind.DIMENSION))
    assert by_kind != by_layer


def test_overrides_by_name_and_as_an_object_are_one(drawing, sample):
    drawing.reemit(layers=[(0, 4)], group=1, layer=15, colour=5)
    other = jwwgaibu.read(sample)
    other.s_init()
    other.reemit(layers=[(0, 4)], overrides=jwwgaibu.Overrides(
        group=1, layer=15, colour=5))
    assert drawing.commands == other.commands
    assert {"lg1", "lyF", "lc5"} <= set(drawing.commands)
    with pytest.raises(TypeError):
        drawing.reemit(colour=5, color=5)  # no such override
    with pytest.raises(ValueError):
        drawing.reemit(layers=[(16, 0)])


def test_a_moved_layer_read_back_is_on_its_new_layer(drawing, tmp_path):
    moved = jwwgaibu.Overrides(group=1, layer=15, colour=5)
    same = jwwgaibu.Overrides()
    written = drawing.reemit_each(
        lambda e: moved if (e.group, e.layer) == (0, 4) else same,
        curves=jwwgaibu.Curves.AS_POLYLINES)
    assert written == 254
    saved = drawing.save(tmp_path / "JWC_TEMP_OUT.TXT")
    assert saved.lines == drawing.command_count and not saved.utf8
    assert saved.code_page == 932 and saved.question_marks == 0
    assert saved.description.startswith(f"{saved.lines} lines")
    assert saved.bytes == (tmp_path / "JWC_TEMP_OUT.TXT").stat().st_size

    back = read_back((tmp_path / "JWC_TEMP_OUT.TXT").read_bytes())
    assert list(back.entities.on_layer(0, 4)) == []
    lines = list(back.entities.on_layer(1, 15))
    assert len(lines) == 24
    assert all(e.attributes.colour == 5 for e in lines)
    # Everything but the blocks, which no command writes, is back.
    assert len(back.entities) == 254 - drawing.count(Kind.BLOCK)


def test_a_choice_that_leaves_out_half_writes_half(drawing, sample):
    chosen = drawing.reemit(choose=lambda e: e.position % 2 == 0)
    assert chosen == 127
    back = read_back("\r\n".join(drawing.commands).encode("cp932") + b"\r\n")
    full = jwwgaibu.read(sample)
    expected = [e for p, e in enumerate(full.entities)
                if p % 2 == 0 and e.kind != Kind.BLOCK]
    assert len(back.entities) < 254
    assert [e.kind for e in back.entities] == [e.kind for e in expected]


def test_commands_take_python_text_and_save_it_in_the_code_page(tmp_path):
    d = jwwgaibu.Drawing()
    d.s_init()
    d.s_lgrp(2)
    d.s_lay(11)
    d.s_text(0, 10.0, 20.0, 8.0, 0.0, text="日本 \"C\"")
    d.s_line(x1=0.0, y1=0.0, x2=1.0, y2=1.0)
    d.s_line(0.0, 0.0, 0.0, 0.0)  # degenerate: nothing
    assert d.commands[-1] == "0 0 1 1" and "lyB" in d.commands
    assert any(c.endswith("日本 \"C\"") for c in d.commands)
    path = tmp_path / "out.txt"
    d.save(path)
    data = path.read_bytes()
    assert "日本".encode("cp932") in data and data.endswith(b"\r\n")
    d.stop()
    assert d.commands == []
    assert jwwgaibu.real_to_str(1.5) == "1.5"


def test_the_loss_report_is_known_before_and_after_writing(drawing):
    before = drawing.what_reemit_loses()
    assert drawing.command_count == 0  # nothing written
    assert (before.chosen, before.written, before.lost) == (254, 243, 14)
    assert before.counts[jwwgaibu.LossReason.BLOCK_INSERT] == 11
    blocks = [e for e in before.first
              if e.reason == jwwgaibu.LossReason.BLOCK_INSERT]
    assert blocks and all(e.kind == Kind.BLOCK for e in blocks)
    assert "block insert: 11" in before.description
    only_walls = drawing.what_reemit_loses(layers=[(0, 4)])
    assert only_walls.chosen == 24 and only_walls.lossless
    drawing.reemit(kinds=[Kind.BLOCK, Kind.TEXT])
    after = drawing.losses
    assert after.counts[jwwgaibu.LossReason.BLOCK_INSERT] == 11
    assert after.chosen == 11 + drawing.count(Kind.TEXT)


def test_a_character_the_code_page_lacks_is_reported_where_it_is(tmp_path):
    d = jwwgaibu.Drawing()
    d.a_text(0, 0.0, 0.0, 5.0, 0.0, "snow ☃ man")  # no snowman in CP932
    d.s_init()
    assert d.what_reemit_loses().counts[
        jwwgaibu.LossReason.UNENCODABLE] == 1
    d.reemit()
    saved = d.save(tmp_path / "out.txt")
    assert saved.question_marks == 1 and saved.first_question_line > 0
    assert b"snow ? man" in (tmp_path / "out.txt").read_bytes()
    with pytest.raises(OSError, match="could not write"):
        d.save(tmp_path)  # a folder
