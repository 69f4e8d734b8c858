"""The package as a user installs it: from the wheel, into a fresh virtual
environment, with the shared library inside."""
import os
import sys
import zipfile
from pathlib import Path

import pytest

import jwwgaibu


def test_the_package_comes_from_the_environment_not_the_sources():
    where = Path(jwwgaibu.__file__).resolve()
    assert where.is_relative_to(Path(sys.prefix).resolve()), where
    assert sys.prefix != sys.base_prefix, "not in a virtual environment"
    assert jwwgaibu.library_version()[0] >= 1


def test_the_wheel_holds_the_library_and_names_its_platform():
    wheel = os.environ.get("JWW_WHEEL")
    if not wheel:
        pytest.skip("JWW_WHEEL names no wheel")
    assert not wheel.endswith("-any.whl")
    assert "-py3-none-linux_" in Path(wheel).name
    names = zipfile.ZipFile(wheel).namelist()
    assert any(n.endswith("jwwgaibu/libJwwGaibuC.so") for n in names), names
    assert any(n.endswith("jwwgaibu/py.typed") for n in names)
