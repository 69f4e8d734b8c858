"""Where a tool finds its files, and the start every write-back tool shares:
the tool's folder, no command file of an earlier run, the temp file read and
judged."""
from __future__ import annotations

import sys
import warnings
from dataclasses import dataclass
from pathlib import Path
from typing import Optional

from .drawing import Drawing, ReadReport, Verdict
from .errors import FileError, NotATempFileError, PossiblyCutWarning

#: The name of the temp file in the tool's folder.
TEMP_FILE_NAME = "JWC_TEMP.TXT"
#: The name of the command file a write-back tool leaves in its folder.
COMMAND_FILE_NAME = "JWC_TEMP_OUT.TXT"


def tool_folder() -> Path:
    """The folder of the running tool (the script's own folder, not the
    working folder): the host writes JWC_TEMP.TXT there."""
    return Path(sys.argv[0]).resolve().parent


@dataclass
class WriteBackStart:
    """How a write-back tool started: where its files are, what it read."""
    folder: Path
    temp_file: Path
    command_file: Path
    read: Optional[ReadReport]
    ok: bool  #: the tool may go on

    def __bool__(self) -> bool:
        return self.ok


def _say(text: str) -> None:
    sys.stderr.buffer.write(text.encode("utf-8"))
    sys.stderr.flush()


def start_write_back(drawing: Drawing, tool: str,
                     force: bool = False) -> WriteBackStart:
    """Removes the command file an earlier run left in the tool's folder (so
    that the host cannot apply it if this run writes none), reads the temp
    file into ``drawing`` and says on stderr, after "tool: ", why the tool
    cannot go on or what is wrong with the file. A file that is not whole
    is refused unless ``force``; one that is no temp file even then. When
    the tool may go on, s_init() has prepared the drawing for writing."""
    folder = tool_folder()
    start = WriteBackStart(folder, folder / TEMP_FILE_NAME,
                           folder / COMMAND_FILE_NAME, None, False)
    try:
        start.command_file.unlink(missing_ok=True)
    except OSError as e:
        _say(f"{tool}: cannot remove the old {start.command_file}: "
             f"{e.strerror}\n")
        return start
    try:
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", PossiblyCutWarning)
            start.read = drawing.read(start.temp_file)
    except FileError as e:
        start.read = drawing.report
        _say(f"{tool}: {e}\n")
        return start
    except NotATempFileError:
        start.read = drawing.report
    # A host that replaces the drawing would lose what a cut file lacks.
    if start.read.verdict != Verdict.WHOLE:
        _say(f"{tool}: {TEMP_FILE_NAME} is {start.read.verdict.words}: "
             f"{start.read.reason}\n")
        # --force writes back what a possibly cut file holds; a file that
        # is no temp file would hand the host an empty drawing.
        if not force or start.read.verdict == Verdict.NOT_A_TEMP_FILE:
            return start
    drawing.s_init()  # after reading, before the first command
    start.ok = True
    return start
