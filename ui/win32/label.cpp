/*
 * Draws labels itself. The text is kept as wide characters with U+2028 between paragraphs, each
 * paragraph is broken into lines to the label's width, and the lines are placed by the shared
 * layout rules for pitch, top offset and baseline. Rendering paints the background first, then the
 * text; for the see-through kinds the background is the parent's themed background followed by
 * each visible overlapping sibling beneath. Only the hyperlink kind takes left presses and shows
 * the hand pointer.
 */
#include "ui/win32/label.h"

#include <uxtheme.h>

#include <vector>

#include "ui/label_layout.h"
#include "ui/win32/wide_text.h"
#include "ui/win32/window_classes.h"

namespace smsdock::win32 {

namespace {

constexpr wchar_t kLineSeparator = L'\u2028';

bool IsLowSurrogate(wchar_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The lines of one paragraph as drawn `width` pixels wide: broken after the last space that
// fits, or anywhere when no space does; unbroken when `wrap` is false.
void AppendLines(HDC dc, std::wstring_view paragraph, int width, bool wrap,
                 std::vector<std::wstring_view>& lines) {
    // Each pass measures how many units of what is left fit in the width, cuts one line and drops
    // it from the front. What remains after the loop, possibly empty, is appended as the last
    // line.
    while (wrap && !paragraph.empty()) {
        INT fit = 0;
        SIZE size{};
        GetTextExtentExPointW(dc, paragraph.data(), static_cast<int>(paragraph.size()), width, &fit,
                              nullptr, &size);
        auto count = static_cast<std::size_t>(fit);
        if (count >= paragraph.size()) break;
        // A cut is never made between the two halves of a surrogate pair: a cut landing on a low
        // surrogate moves back one unit.
        if (count > 0 && IsLowSurrogate(paragraph[count])) --count;
        std::size_t next = count;
        // The search includes the first unit that does not fit, because a space there can end the
        // line unseen. For "ab cd" with a fit of 4, count is 4 and the space is found at 2, so the
        // line is "ab" and the next starts at "cd". A space at index 0 is passed over so that no
        // line comes out empty.
        if (const std::size_t space = paragraph.substr(0, count + 1).find_last_of(L' ');
            space != std::wstring_view::npos && space > 0) {
            count = space;
            next = space + 1;
        } else if (count == 0) {
            // Not even one character fits: it goes on a line of its own.
            count = IsLowSurrogate(paragraph.size() > 1 ? paragraph[1] : 0) ? 2 : 1;
            // Nothing is skipped here; only a space used as a break point is dropped between
            // lines.
            next = count;
        }
        lines.push_back(paragraph.substr(0, count));
        paragraph.remove_prefix(next);
    }
    lines.push_back(paragraph);
}

}  // namespace

Label::Label(const ControlDescription& description, Win32Window& window, HWND parent,
             backend::ControlEvents& events)
    : SelfDrawnControl(description, window, parent, events), kind_(description.kind) {
    // The window starts with no size and without WS_VISIBLE; false because the label's class is
    // the backend's own.
    Adopt(CreateWindowExW(0, kLabelClass, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent,
                          nullptr, GetModuleHandleW(nullptr), nullptr),
          false);
}

void Label::SetText(std::u16string_view text) {
    text_ = Wide(text);
    Redraw();
}

void Label::SetTextColour(Colour colour) {
    colour_ = colour;
    Redraw();
}

bool Label::ShowsWhatIsBeneath() const {
    // Both TransparentLabel and HyperlinkLabel count as see-through; only the plain kind paints an
    // opaque background.
    return kind_ != ControlKind::Label;
}

std::optional<LRESULT> Label::OnMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_LBUTTONDOWN:
            // Other kinds return none, so their press gets the default handling.
            if (kind_ != ControlKind::HyperlinkLabel) return std::nullopt;
            Events().Raise(Event::LeftButtonDown, PointerArgs(w, l));
            return 0;
        case WM_SETCURSOR:
            if (kind_ != ControlKind::HyperlinkLabel) return std::nullopt;
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            // TRUE tells Windows the cursor is already set, so it does not put back the class
            // cursor.
            return TRUE;
        default:
            return SelfDrawnControl::OnMessage(message, w, l);
    }
}

void Label::Render(HDC dc, const RECT& area) {
    PaintBackground(dc, area);
    PaintText(dc, area);
}

void Label::PaintBackground(HDC dc, const RECT& area) {
    if (kind_ == ControlKind::Label) {
        FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    // What the parent draws beneath the label (its background); the window's colour where it
    // draws nothing.
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    RECT drawn = area;
    DrawThemeParentBackground(Handle(), dc, &drawn);
    PaintSiblingsBeneath(dc);
}

void Label::PaintSiblingsBeneath(HDC dc) {
    // Windows draws no sibling beneath a child window into it: the shown controls that the
    // label overlaps draw themselves into its picture, the lowest first.
    std::vector<HWND> beneath;
    // GW_HWNDNEXT walks down the z-order, so the list runs from the sibling just below to the
    // lowest. The loop after it goes backwards, lowest first, so higher siblings paint over lower
    // ones.
    for (HWND sibling = GetWindow(Handle(), GW_HWNDNEXT); sibling;
         sibling = GetWindow(sibling, GW_HWNDNEXT))
        beneath.push_back(sibling);
    RECT mine{};
    GetWindowRect(Handle(), &mine);
    for (auto lower = beneath.rbegin(); lower != beneath.rend(); ++lower) {
        RECT theirs{};
        RECT overlap{};
        if (!IsWindowVisible(*lower) || !GetWindowRect(*lower, &theirs) ||
            !IntersectRect(&overlap, &mine, &theirs))
            continue;
        const int saved = SaveDC(dc);
        // Moves the origin to the sibling's top-left in this label's coordinates and clips to the
        // sibling's size. With the label at (100,50) and the sibling at (90,40), the offset is
        // (-10,-10). SaveDC and RestoreDC undo both for the next sibling.
        OffsetViewportOrgEx(dc, theirs.left - mine.left, theirs.top - mine.top, nullptr);
        IntersectClipRect(dc, 0, 0, theirs.right - theirs.left, theirs.bottom - theirs.top);
        SendMessageW(*lower, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc),
                     PRF_CLIENT | PRF_ERASEBKGND);
        RestoreDC(dc, saved);
    }
}

void Label::PaintText(HDC dc, const RECT& area) {
    SelectedObject font(dc, Font());
    // The line pitch and the baseline both come from the font's pixel height at this DPI.
    const int pixels = Scaled(FontStyle().pixelHeight, Dpi());
    const int pitch = LinePitch(pixels);
    const int height = area.bottom - area.top;
    // LabelWraps decides from the area's height and the pitch whether paragraphs are broken at
    // all.
    const bool wrap = LabelWraps(height, pitch);

    std::vector<std::wstring_view> lines;
    std::wstring_view rest = text_;
    while (true) {
        // Splits the caption at each U+2028. A caption with no separator, or an empty one, still
        // gives one paragraph and so at least one line.
        const std::size_t end = rest.find(kLineSeparator);
        AppendLines(dc, rest.substr(0, end), area.right - area.left, wrap, lines);
        if (end == std::wstring_view::npos) break;
        rest.remove_prefix(end + 1);
    }

    SetBkMode(dc, TRANSPARENT);
    // Only the low 24 bits of the colour are used as the COLORREF.
    SetTextColor(dc, colour_ & 0xFFFFFF);
    SetTextAlign(dc, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
    // The whole block of lines is placed vertically from its total height and the label's height.
    const int top = LabelTopOffset(static_cast<int>(lines.size()) * pitch, height);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineTop = top + static_cast<int>(i) * pitch;
        // Lines that start below the label's bottom are not drawn; lines only partly inside are
        // clipped to the area by ETO_CLIPPED.
        if (lineTop >= height) break;
        const auto baseline = static_cast<int>(LineBaseline(lineTop, pixels));
        ExtTextOutW(dc, 0, baseline, ETO_CLIPPED, &area, lines[i].data(),
                    static_cast<UINT>(lines[i].size()), nullptr);
    }
}

}  // namespace smsdock::win32
