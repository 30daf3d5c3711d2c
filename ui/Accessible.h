#pragma once

// What assistive technology (a screen reader through AT-SPI) is told of the window's own
// controls: a swatch is a button named after its colour box, described by its colour and
// pressed like a click; the progress picture is a progress bar with its value 0 to 100.

namespace nyanso {

// Installs the interfaces for the swatches and the progress picture; once is enough, more
// calls change nothing.
void InstallAccessibleControls();

}  // namespace nyanso
