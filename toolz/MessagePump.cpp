/*
 * Hands message processing over to the platform's pump.
 */
#include "platform/Messages.h"
#include "toolz/FormToolz.h"

namespace nyanso {

void PumpMessages() {
    ProcessMessages();
}

}  // namespace nyanso
