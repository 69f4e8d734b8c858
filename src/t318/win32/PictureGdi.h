// A jwwpicture::Picture drawn with GDI, and a tooltip's thumbnail rendered
// into a bitmap of its own.
#pragma once

#include <windows.h>

#include "JwwPicture.h"
#include "NodeTips.h"

namespace t318::win32 {

// Draws the picture's primitives in order onto `dc`, output pixel (0, 0) at
// the device context's origin. Texts without a font of their own are drawn
// in `defaultFont`.
void DrawPicture(HDC dc, const jwwpicture::Picture& picture,
                 const wchar_t* defaultFont);

// A kThumbnailWidth x kThumbnailHeight bitmap: white, the backdrop, then the
// overlay. The caller owns it (DeleteObject); null if GDI had no room.
HBITMAP RenderThumbnail(const NodeThumbnail& thumbnail,
                        const wchar_t* defaultFont);

}  // namespace t318::win32
