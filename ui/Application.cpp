/*
 * Keeps the application title in a function-local static, empty until SetApplicationTitle stores
 * one.
 */
#include "ui/Application.h"

namespace nyanso {

namespace {

UString& Title() {
    static UString title;
    return title;
}

}  // namespace

UString ApplicationTitle() {
    return Title();
}

void SetApplicationTitle(const UString& title) {
    Title() = title;
}

}  // namespace nyanso
