/*
 * Defines the shared game options, all 0 until something sets them.
 */
#include "shell/settings.h"

int16_t operation = 0;
int16_t joystick = 0;
int16_t eq_format = 0;
int16_t top_number = 0;
