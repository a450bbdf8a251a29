/*
 * Decodes a picture through a chain of WIC objects: factory, memory stream over the bytes,
 * decoder, first frame, an optional Fant scaler to the fitted size, then conversion to 32-bit
 * premultiplied BGRA. ToBitmap then copies the pixels into a top-down DIB section. Every failing
 * step returns an empty DecodedPicture. `source` keeps the frame's unscaled size. FittedSize
 * compares the two proportions by 64-bit cross multiplication, so no division rounds the choice.
 */
#include "ui/win32/picture_decoder.h"

#include <wincodec.h>

#include <algorithm>
#include <limits>

namespace smsdock::win32 {

namespace {

// WIC's converted frame as a DIB section of the same size.
DecodedPicture ToBitmap(IWICBitmapSource* source) {
    UINT width = 0;
    UINT height = 0;
    if (FAILED(source->GetSize(&width, &height)) || width == 0 || height == 0) return {};
    // Four bytes a pixel must fit a UINT stride and buffer size.
    if (width > 0x4000 || height > 0x4000) return {};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top-down, as WIC copies
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    BitmapHandle bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !bits) return {};
    const UINT stride = width * 4;
    if (FAILED(source->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits))))
        return {};
    // `source` is left empty here; DecodePicture fills it in.
    return {std::move(bitmap), static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

SIZE FittedSize(int width, int height, int boxWidth, int boxHeight) {
    // A picture that already fits is returned unchanged: never enlarged.
    if (width <= boxWidth && height <= boxHeight) return {width, height};
    // Compare width/boxWidth with height/boxHeight without rounding.
    if (static_cast<long long>(width) * boxHeight >= static_cast<long long>(height) * boxWidth)
        return {std::max(1, boxWidth), std::max(1, MulDiv(height, boxWidth, width))};
    // 400 x 300 in 100 x 100: 40000 >= 30000, so width-limited, giving 100 x 75; 300 x 400 lands
    // here, giving 75 x 100. The max(1, ...) keeps thin pictures visible: 1000 x 1 in 10 x 10
    // would otherwise get a height of 0.
    return {std::max(1, MulDiv(width, boxHeight, height)), std::max(1, boxHeight)};
}

DecodedPicture DecodePicture(const Bytes& file, int maxWidth, int maxHeight) {
    // The size must fit the DWORD that InitializeFromMemory takes.
    if (file.empty() || file.size() > std::numeric_limits<DWORD>::max()) return {};
    ComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(factory.Out()))))
        return {};
    ComPtr<IWICStream> stream;
    if (FAILED(factory->CreateStream(stream.Out())) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(file.data()),
                                            static_cast<DWORD>(file.size()))))
        return {};
    ComPtr<IWICBitmapDecoder> decoder;
    if (FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr,
                                                WICDecodeMetadataCacheOnDemand, decoder.Out())))
        return {};
    ComPtr<IWICBitmapFrameDecode> frame;
    // Only the first frame is used: an animated file shows its first image.
    if (FAILED(decoder->GetFrame(0, frame.Out()))) return {};
    UINT width = 0;
    UINT height = 0;
    if (FAILED(frame->GetSize(&width, &height)) || width == 0 || height == 0) return {};
    // Scaled down here, with a filter, rather than stretched when drawn: a contact code shrunk
    // by dropping pixel rows may no longer scan.
    IWICBitmapSource* shown = frame.get();
    ComPtr<IWICBitmapScaler> scaler;
    // Sizes above 16384 are clamped, so a larger frame comes out at most 16384 each way and
    // ToBitmap accepts it. A box of zero size counts as one pixel.
    const SIZE fitted = FittedSize(static_cast<int>(std::min<UINT>(width, 0x4000)),
                                   static_cast<int>(std::min<UINT>(height, 0x4000)),
                                   std::max(1, maxWidth), std::max(1, maxHeight));
    // The scaler is only added when the size changes.
    if (static_cast<UINT>(fitted.cx) != width || static_cast<UINT>(fitted.cy) != height) {
        if (FAILED(factory->CreateBitmapScaler(scaler.Out())) ||
            FAILED(scaler->Initialize(frame.get(), static_cast<UINT>(fitted.cx),
                                      static_cast<UINT>(fitted.cy),
                                      WICBitmapInterpolationModeFant)))
            return {};
        shown = scaler.get();
    }
    ComPtr<IWICBitmapSource> converted;
    // Premultiplied BGRA, the layout AlphaBlend with per-pixel alpha expects.
    if (FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppPBGRA, shown, converted.Out())))
        return {};
    DecodedPicture decoded = ToBitmap(converted.get());
    // The frame's own size, neither fitted nor clamped.
    decoded.source = {static_cast<LONG>(width), static_cast<LONG>(height)};
    return decoded;
}

}  // namespace smsdock::win32
