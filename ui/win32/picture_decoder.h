#pragma once

// Pictures decoded by the Windows Imaging Component (PNG, JPEG and whatever else it knows) into
// a 32-bit top-down bitmap with premultiplied alpha, ready for AlphaBlend. Needs COM on the
// calling thread.

#include <windows.h>

#include "text/text.h"
#include "ui/win32/handles.h"

namespace smsdock::win32 {

struct DecodedPicture {
    BitmapHandle bitmap;
    int width = 0;
    int height = 0;
    SIZE source{};  // the file's own size, before it was fitted
    explicit operator bool() const { return static_cast<bool>(bitmap); }
};

// The first frame of the file's bytes, scaled down with a filter to fit `maxWidth` ×
// `maxHeight` keeping its proportions (never enlarged); empty when they are no picture WIC can
// decode.
DecodedPicture DecodePicture(const Bytes& file, int maxWidth, int maxHeight);

// The size of a `width` × `height` picture shown in a box of `boxWidth` × `boxHeight`: scaled
// down to fit keeping its proportions, never enlarged, at least one pixel each way.
SIZE FittedSize(int width, int height, int boxWidth, int boxHeight);

}  // namespace smsdock::win32
