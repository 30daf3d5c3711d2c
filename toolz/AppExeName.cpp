/*
 * Gives the running program's file name by passing on ModuleFileName's answer.
 */
#include "platform/ExePath.h"
#include "toolz/Toolz.h"

namespace nyanso {

UString AppExeName() {
    return ModuleFileName();
}

}  // namespace nyanso
