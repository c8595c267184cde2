/*
 * Registers the carrier's order entry screen and its customer picker.
 */
#include "screens/intake/LE5103.h"

#include "core/shell/screenregistry.h"

TALVORIN_REGISTER_SCREEN(TfLE5103);
TALVORIN_REGISTER_SCREEN(TfLE5103W);
