// Resource numbers of t318.exe, shared by t318.rc and the window.
#pragma once

#define IDI_T318 1
// The tree's three state icons, in the order of the image list.
#define IDI_STATE0 10
#define IDI_STATE1 11
#define IDI_STATE2 12
