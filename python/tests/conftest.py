"""What the tests share: the sample temp file and the folders of the example
tools, given by the test run (tests/python in the build) or found beside
the sources."""
import os
from pathlib import Path

import pytest

SOURCE = Path(__file__).resolve().parents[2]


@pytest.fixture(scope="session")
def sample() -> Path:
    return Path(os.environ.get("JWW_SAMPLE",
                               SOURCE / "examples/sample/JWC_TEMP.TXT"))


@pytest.fixture(scope="session")
def python_examples() -> Path:
    return SOURCE / "examples/python"


@pytest.fixture(scope="session")
def cxx_examples() -> Path:
    folder = os.environ.get("JWW_CXX_EXAMPLES")
    if not folder:
        pytest.skip("JWW_CXX_EXAMPLES names no folder of the C++ examples")
    return Path(folder)
