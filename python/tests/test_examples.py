"""The Python examples give the bytes their C++ examples give on the
sample."""
import shutil
import subprocess
import sys

import pytest


def run(command, cwd=None):
    return subprocess.run(command, cwd=cwd, capture_output=True, check=False)


def astral_copy(sample, folder):
    """The sample in UTF-8, with a layer name and a text outside the BMP,
    which count two UTF-16 units each as the host counts them."""
    text = sample.read_bytes().decode("cp932")
    text = text.replace("lyn壁\r\n", "lyn𠮷野家 壁\r\n", 1)
    assert "𠮷" in text
    path = folder / "JWC_TEMP.TXT"
    path.write_bytes(b"\xef\xbb\xbf" + text.encode("utf-8"))
    return path


@pytest.mark.parametrize("tool", ["layer_table", "texts_csv"])
@pytest.mark.parametrize("source", ["sample", "utf8-astral"])
def test_a_report_is_byte_identical(tool, source, sample, python_examples,
                                    cxx_examples, tmp_path):
    path = sample if source == "sample" else astral_copy(sample, tmp_path)
    cxx = run([str(cxx_examples / tool / tool), str(path)])
    py = run([sys.executable, str(python_examples / f"{tool}.py"),
              str(path)])
    assert cxx.returncode == 0, cxx.stderr
    assert (py.returncode, py.stderr) == (0, b"")
    assert py.stdout == cxx.stdout


def test_moving_a_layer_writes_the_same_command_file(tmp_path, sample,
                                                     python_examples,
                                                     cxx_examples):
    """Both tools read JWC_TEMP.TXT in their own folder and write
    JWC_TEMP_OUT.TXT there; each runs in one folder in turn."""
    shutil.copy(sample, tmp_path / "JWC_TEMP.TXT")
    shutil.copy(cxx_examples / "move_layer" / "move_layer", tmp_path)
    shutil.copy(python_examples / "move_layer.py", tmp_path)
    out = tmp_path / "JWC_TEMP_OUT.TXT"
    cxx = run([str(tmp_path / "move_layer"), "04", "1F", "5"], cwd="/")
    assert cxx.returncode == 0, cxx.stderr
    cxx_file = out.read_bytes()
    out.unlink()
    py = run([sys.executable, str(tmp_path / "move_layer.py"), "04", "1F",
              "5"], cwd="/")
    assert py.returncode == 0, py.stderr
    assert (py.stdout, py.stderr) == (cxx.stdout, cxx.stderr)
    assert out.read_bytes() == cxx_file
    usage = run([sys.executable, str(tmp_path / "move_layer.py"), "4G", "1F",
                 "5"])
    assert usage.returncode == 2 and b"usage" in usage.stderr
