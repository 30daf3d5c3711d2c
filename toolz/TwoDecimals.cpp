// Numbers with two decimals by the pattern "#,##0.00;-#,##0.00;0.00", with the user's
// decimal and thousands separators.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/NumberFormat.h"
#include "platform/TextConvert.h"
#include "toolz/Toolz.h"

namespace nyanso {

namespace {

// Adds one to a text of decimal digits.
void Increment(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// |value| x 100 rounded to a whole number, halves away from zero, as decimal digits.
// The value is first taken to 15 significant decimal digits, as many as a double holds
// for certain, so that 1.235 (stored a little below) is rounded as the 1.235 it stands for.
std::string Hundredths(double magnitude) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    // buffer: d.dddddddddddddde[+-]x
    std::string significant;
    const char* p = buffer;
    for (; *p != 'e' && *p != '\0'; ++p) {
        if (*p >= '0' && *p <= '9') {
            significant += *p;
        }
    }
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // magnitude x 100 = significant x 10^(exponent - 12), with 15 digits in significant.
    const int shift = exponent - 12;
    if (shift >= 0) {
        return significant + std::string(static_cast<std::size_t>(shift), '0');
    }
    const long keep = static_cast<long>(significant.size()) + shift;
    std::string whole = keep > 0 ? significant.substr(0, static_cast<std::size_t>(keep)) : "0";
    const char next = keep >= 0 && keep < static_cast<long>(significant.size())
                          ? significant[static_cast<std::size_t>(keep)]
                          : '0';
    if (next >= '5') {
        Increment(whole);
    }
    const std::size_t first = whole.find_first_not_of('0');
    return first == std::string::npos ? "0" : whole.substr(first);
}

}  // namespace

UString FormatTwoDecimals(double value) {
    if (std::isnan(value)) {
        return u"NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? u"-INF" : u"INF";
    }
    const NumberSeparators& separators = GetNumberSeparators();
    std::string digits = Hundredths(std::fabs(value));
    // A value that is zero once rounded takes the third section: no sign.
    const bool negative = value < 0 && digits != "0";
    if (digits.size() < 3) {
        digits.insert(0, 3 - digits.size(), '0');
    }
    const std::string whole = digits.substr(0, digits.size() - 2);
    const std::string decimals = digits.substr(digits.size() - 2);

    UString result = negative ? u"-" : u"";
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            result += separators.thousands;
        }
        result += static_cast<char16_t>(whole[i]);
    }
    result += separators.decimal;
    result += FromAscii(decimals);
    return result;
}

}  // namespace nyanso
