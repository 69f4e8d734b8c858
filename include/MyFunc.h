/// \file MyFunc.h
/// \brief Text and number helpers shared by the data interface and the
/// window.
///
/// Texts are UTF-16 (std::u16string); positions and lengths count UTF-16
/// code units from 0. No helper fails: each has a result for every input.
#pragma once

#include <filesystem>   // std::filesystem::path
#include <string>       // std::u16string
#include <string_view>  // std::u16string_view

/// \name Numbers and texts
/// Conversions that never fail: a text that is not a number reads as 0.
/// @{

/// Decimal or hexadecimal ("$1F", "0x1F") integer; 0 for anything else,
/// a trailing blank or a decimal point included.
int ToInt(std::u16string_view s);
/// Decimal digits, with "-" when negative.
std::u16string ToStr(int v);
/// Decimal real with "." as the point; 0 for anything else.
double ToReal(std::u16string_view s);
/// The value to 15 significant digits, without trailing zeros, in fixed or
/// scientific notation ("1E-5"), with "." as the point, as ToReal() reads.
std::u16string RealToStr(double v);
/// @}

/// Distance from (x1, y1) to (x2, y2).
double Distance(double x1, double y1, double x2, double y2);

/// \name Text operations
/// Positions and lengths count UTF-16 code units from 0; out-of-range
/// positions and counts are clipped instead of failing.
/// @{
int StrLength(std::u16string_view s);  ///< Number of code units.
/// The code unit at `pos`, as a text (0 <= pos < length).
std::u16string CharAt(std::u16string_view s, int pos);
/// Position of the first `part` in `text` (note the order); -1 when it does
/// not occur or either text is empty.
int PosOf(std::u16string_view part, std::u16string_view text);
/// From `start` to the end.
std::u16string SubStrFrom(std::u16string_view s, int start);
/// `count` code units from `start`.
std::u16string SubStr(std::u16string_view s, int start, int count);
/// The text without spaces, ideographic spaces and control characters.
std::u16string StripSpaces(std::u16string_view s);
/// True for one printable ASCII or half-width katakana code unit.
bool IsHalfWidth(std::u16string_view c);
/// 1 for a high surrogate, 2 for a low surrogate, 0 otherwise.
int SurrogateKind(std::u16string_view c);
/// @}

/// \name Files
/// @{

/// True when `fn` names an existing file (not a folder).
bool FileFound(const std::filesystem::path& fn);
/// Deletes the file; false, silently, when it could not.
bool FileRemove(const std::filesystem::path& fn);
/// @}

/// \name The Escape key
/// @{

/// True while the Escape key is held down at the moment of the call.
bool EscapeDown();
/// Replaces what EscapeDown asks (tests install their own); nullptr restores
/// the keyboard.
using EscapeProbe = bool (*)();
/// Installs `probe` for EscapeDown(); returns the probe installed before.
EscapeProbe SetEscapeProbe(EscapeProbe probe);
/// @}

/// Packed RGB colour: r + g * 256 + b * 65536.
int MakeRGB(int r, int g, int b);
