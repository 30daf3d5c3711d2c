#pragma once

// The surface the window's decoration is drawn on: a pen of one pixel with a colour, a
// current position, straight lines and the size of the client area. The window draws
// through QPainter; tests draw into a plain pixel buffer.

#include "platform/Types.h"

namespace nyanso {

class TWindowCanvas {
  public:
    virtual ~TWindowCanvas() = default;

    // The pen's colour for the following lines (a system colour is resolved here).
    virtual void SetPenColor(TColor color) = 0;
    // Moves the current position without drawing.
    virtual void MoveTo(int x, int y) = 0;
    // Draws from the current position up to, but not including, (x, y), which becomes
    // the current position.
    virtual void LineTo(int x, int y) = 0;

    // The client area's size in pixels.
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    // The window's background colour, from which the decoration derives its colours.
    virtual TColor WindowColor() const = 0;
};

// Left, top, width and height of a control in client coordinates.
struct TControlBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

}  // namespace nyanso
