// Scenes that are not built yet: each returns at once. Each one leaves this
// file when its scene lands; the file goes when the last one does.
#include "construct/scenes.h"

void scene_sled(int16_t, int16_t, int16_t) {}
void scene_crayons(int16_t, int16_t) {}
void scene_duck(int16_t, int16_t) {}
void scene_clothesline(int16_t, int16_t, int16_t) {}
