/*
 * Registers the seller's order entry screen and its customer picker.
 */
#include "screens/intake/LE5203.h"

#include "core/shell/screenregistry.h"

TALVORIN_REGISTER_SCREEN(TfLE5203);
TALVORIN_REGISTER_SCREEN(TfLE5203W);
