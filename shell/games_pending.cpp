// Games that are not built yet: each returns at once, so that choosing one
// goes through the settings and straight back to the picture menu. Each one
// leaves this file when its game lands.
#include "shell/games.h"

void patterns_game() {}
