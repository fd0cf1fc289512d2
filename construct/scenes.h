// The twelve scenes of CONSTRUCT. Each asks its problems one by one, draws a
// stage of its picture after each, and plays its finale at the end; it
// returns at once (without finale) when a problem was stopped with ESC.
// Anchors are logical canvas points; scene_colour is a raw colour number.
#pragma once

#include <cstdint>

void scene_bunny(int16_t x0, int16_t y0);
void scene_camel(int16_t x0, int16_t y0, int16_t scene_colour);
void scene_alarm_clock(int16_t x0, int16_t y0, int16_t scene_colour);
void scene_traffic_light(int16_t x0, int16_t y0);
void scene_sled(int16_t x0, int16_t y0, int16_t scene_colour);
void scene_crayons(int16_t x0, int16_t y0);
void scene_duck(int16_t x0, int16_t y0);
void scene_clothesline(int16_t x0, int16_t y0, int16_t scene_colour);
void scene_skier(int16_t x0, int16_t y0, int16_t scene_colour);
void scene_snowman(int16_t x0, int16_t y0, int16_t scene_colour);
void scene_walrus(int16_t x0, int16_t y0, int16_t scene_colour);
void scene_toothbrush(int16_t x0, int16_t y0, int16_t scene_colour);
