/*
 * Draws the window's one-pixel bevels, frames and etched lines on a window canvas with MoveTo and
 * LineTo. The Draw functions take explicit light and dark colours. FormBevel, ControlBevel and
 * EtchedLine derive both colours from the canvas's window colour, lightened and darkened by an
 * amount, and pass them to the matching Draw function. A rectangle is drawn with the first colour
 * (top, left) before the second colour (bottom, right).
 */
#include "toolz/FormToolz.h"

namespace nyanso {

namespace {

// Each line sets its own start, so no call depends on where the previous one ended.
void Line(TWindowCanvas& window, int x1, int y1, int x2, int y2) {
    window.MoveTo(x1, y1);
    window.LineTo(x2, y2);
}

// The four lines around a control, `offset` away: top and left in `first`, bottom and
// right in `second`.
void ControlRectangle(TWindowCanvas& window, const TControlBounds& c, std::int32_t o, TColor first,
                      TColor second) {
    // Right and bottom are the first pixels past the control, so top and left sit e = o + 1 out
    // while bottom and right sit only o out; Left 24, Width 81, o 0 puts the left line at x 23 and
    // the right line at x 105.
    const int e = o + 1;
    const int right = c.Left + c.Width;
    const int bottom = c.Top + c.Height;
    window.SetPenColor(first);
    Line(window, c.Left - e, c.Top - e, right + e, c.Top - e);
    Line(window, c.Left - e, c.Top - e, c.Left - e, bottom + e);
    window.SetPenColor(second);
    Line(window, c.Left - e, bottom + o, right + e, bottom + o);
    Line(window, right + o, c.Top - e, right + o, bottom + e);
}

}  // namespace

void DrawFormBevel(TWindowCanvas& window, bool raised, std::int32_t o, TColor light, TColor dark) {
    const int w = window.ClientWidth();
    const int h = window.ClientHeight();
    window.SetPenColor(raised ? light : dark);
    // Top and left lines start at the offset; with o = 0 they run along the client area's first
    // row and column.
    Line(window, o, o, w - o, o);
    Line(window, o, o, o, h - o);
    window.SetPenColor(raised ? dark : light);
    // h - o - 1 and w - o - 1 are the last row and column inside the inset, since h and w count
    // pixels from 0.
    Line(window, o, h - o - 1, w - o, h - o - 1);
    Line(window, w - o - 1, o, w - o - 1, h - o);
}

void DrawControlFrame(TWindowCanvas& window, const TControlBounds& control, TColor color,
                      std::int32_t offset) {
    ControlRectangle(window, control, offset, color, color);
}

void DrawControlBevel(TWindowCanvas& window, const TControlBounds& control, bool raised,
                      std::int32_t offset, TColor light, TColor dark) {
    ControlRectangle(window, control, offset, raised ? light : dark, raised ? dark : light);
}

void DrawEtchedLine(TWindowCanvas& window, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                    std::int32_t y2, bool horizontal, TColor light, TColor dark) {
    // The dark line is drawn first, then the light one a pixel below it or to its right.
    window.SetPenColor(dark);
    Line(window, x1, y1, x2, y2);
    window.SetPenColor(light);
    if (horizontal) {
        Line(window, x1, y1 + 1, x2, y2 + 1);
    } else {
        Line(window, x1 + 1, y1, x2 + 1, y2);
    }
}

void FormBevel(TWindowCanvas& window, bool raised, std::int32_t offset, std::int32_t amount) {
    // The window colour is read on every call, so the bevel follows the current colour of the
    // window.
    const TColor color = window.WindowColor();
    DrawFormBevel(window, raised, offset, LightenColor(color, amount), DarkenColor(color, amount));
}

void ControlBevel(TWindowCanvas& window, const TControlBounds& control, bool raised,
                  std::int32_t offset, std::int32_t amount) {
    const TColor color = window.WindowColor();
    DrawControlBevel(window, control, raised, offset, LightenColor(color, amount),
                     DarkenColor(color, amount));
}

void EtchedLine(TWindowCanvas& window, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                std::int32_t y2, bool horizontal, std::int32_t amount) {
    const TColor color = window.WindowColor();
    DrawEtchedLine(window, x1, y1, x2, y2, horizontal, LightenColor(color, amount),
                   DarkenColor(color, amount));
}

}  // namespace nyanso
