"""The exceptions and warnings of jwwgaibu: every failure of the C library
arrives as a :class:`JwwError` whose message is the library's reason."""
from __future__ import annotations

from ._native import lib


class JwwError(Exception):
    """A call into the library failed; ``status`` is its JWW_ERR_ code and
    the message its reason."""

    def __init__(self, message: str, status: int = 0) -> None:
        super().__init__(message)
        self.status = status


class FileError(JwwError, OSError):
    """A file could not be read at all (missing, a folder, no access), or a
    command file could not be written."""


#: What reading raises when the file cannot be read at all.
ReadError = FileError


class NotATempFileError(JwwError):
    """The file was read but is not what the host writes (a picture, an
    empty or other text file)."""


class PossiblyCutError(JwwError):
    """Raised instead of :class:`PossiblyCutWarning` by ``read(...,
    strict=True)``."""


class StoppedError(JwwError):
    """The Escape key stopped a re-emission; the command list is empty."""


class PossiblyCutWarning(UserWarning):
    """The temp file may be cut: its last line has no line break. Make it an
    error with ``warnings.simplefilter("error", PossiblyCutWarning)`` or
    ``read(path, strict=True)``."""


_BY_STATUS = {4: FileError, 5: NotATempFileError, 7: StoppedError}


def failure(status: int) -> "JwwError | None":
    """The exception of a call's status, with the library's reason; take it
    right after the call, before the next one replaces the reason."""
    if status == 0:
        return None
    reason = lib.jww_last_error().decode("utf-8", "replace")
    return _BY_STATUS.get(status, JwwError)(reason, status)


def check(status: int) -> None:
    """Raises the exception of a failed call, with the library's reason."""
    error = failure(status)
    if error is not None:
        raise error
