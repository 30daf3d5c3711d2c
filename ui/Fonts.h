#pragma once

// The window's two faces. The designed faces come first; where they are missing, the
// nearest installed sans and monospace faces stand in.

#include <QFont>

namespace nyanso {

// The window's own face at a character height of `pixels`.
QFont WindowFont(int pixels);
// The face of the number and colour boxes and of the progress text.
QFont MonospaceFont(int pixels);

}  // namespace nyanso
