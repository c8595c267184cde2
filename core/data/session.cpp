/*
 * Defines the one process-wide session object, starting with default values.
 */
#include "core/data/session.h"

TSession Session;
