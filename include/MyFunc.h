// Text and number helpers shared by the data interface and the window.
#pragma once

#include <filesystem>   // std::filesystem::path
#include <string>       // std::u16string
#include <string_view>  // std::u16string_view

// Conversions that never fail: a text that is not a number reads as 0.
int ToInt(std::u16string_view s);
std::u16string ToStr(int v);
double ToReal(std::u16string_view s);
std::u16string RealToStr(double v);

double Distance(double x1, double y1, double x2, double y2);

// Positions and lengths count UTF-16 code units from 0.
int StrLength(std::u16string_view s);
std::u16string CharAt(std::u16string_view s, int pos);
int PosOf(std::u16string_view part, std::u16string_view text);
std::u16string SubStrFrom(std::u16string_view s, int start);
std::u16string SubStr(std::u16string_view s, int start, int count);
std::u16string StripSpaces(std::u16string_view s);
bool IsHalfWidth(std::u16string_view c);
int SurrogateKind(std::u16string_view c);

bool FileFound(const std::filesystem::path& fn);
bool FileRemove(const std::filesystem::path& fn);

// True while the Escape key is held down at the moment of the call.
bool EscapeDown();
// Replaces what EscapeDown asks (tests install their own); nullptr restores
// the keyboard. Returns the probe installed before.
using EscapeProbe = bool (*)();
EscapeProbe SetEscapeProbe(EscapeProbe probe);

int MakeRGB(int r, int g, int b);
