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

// A bitmap of kThumbnailWidth x kThumbnailHeight at 96 dots per inch, as
// many more pixels as `dpi` asks for: white, the backdrop, then the overlay,
// drawn at those pixels (not enlarged). The caller owns it (DeleteObject);
// null if GDI had no room.
HBITMAP RenderThumbnail(const NodeThumbnail& thumbnail,
                        const wchar_t* defaultFont, int dpi = 96);

}  // namespace t318::win32
