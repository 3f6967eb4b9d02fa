/*
 * Describes two component types with empty bodies, listing no fields.
 */
#include "core/FM.h"

ENG_DESCRIBE(FM) {}
ENG_DESCRIBE(test) {}
