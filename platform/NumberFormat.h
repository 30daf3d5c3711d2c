#pragma once

// The user's decimal and thousands separators, from the numeric locale.

#include <string_view>

#include "platform/Types.h"

namespace nyanso {

struct NumberSeparators {
    UString decimal;
    UString thousands;
};

// The separators of a POSIX locale name: those of the system's own locale data when that
// locale is installed, else those of a built-in table by language. "C", "POSIX" and the
// empty name give a point and a comma, as for English.
NumberSeparators NumberSeparatorsForLocale(std::string_view name);

// Reads the separators of the numeric locale (the first of LC_ALL, LC_NUMERIC and LANG
// set to a non-empty text) and keeps them. Called once at start-up; later changes of the
// environment do not count.
void InitNumberFormat();

// The kept separators; read from the environment at the first call when InitNumberFormat
// has not run.
const NumberSeparators& GetNumberSeparators();

// Replaces the kept separators. For tests.
void SetNumberSeparators(const NumberSeparators& separators);

// Sets the separators for the life of the object and restores the previous ones after.
class ScopedNumberSeparators {
  public:
    explicit ScopedNumberSeparators(const NumberSeparators& separators);
    ~ScopedNumberSeparators();
    ScopedNumberSeparators(const ScopedNumberSeparators&) = delete;
    ScopedNumberSeparators& operator=(const ScopedNumberSeparators&) = delete;

  private:
    NumberSeparators previous_;
};

}  // namespace nyanso
