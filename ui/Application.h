#pragma once

// The application's title: shown as the window's caption in English and in the About box.

#include "platform/Types.h"

namespace nyanso {

UString ApplicationTitle();
void SetApplicationTitle(const UString& title);

}  // namespace nyanso
