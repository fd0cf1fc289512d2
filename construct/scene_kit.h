// Steps every CONSTRUCT scene takes: a problem before each stage of the
// picture, a stop at ESC, and finale buffers that are given back on every way
// out. Strokes and fills from a point are object_strokes and object_fill of
// equation/objects.h.
#pragma once

#include <cstdint>
#include <functional>

// Asks the next problem of the scene. False when the child stopped the game
// with ESC: the scene then draws nothing more, plays no finale and returns.
bool problem_solved();

// The build of a scene: for k = 1 .. stages, a problem, then draw_stage(k).
// False when a problem was stopped with ESC (the stages after it are not drawn).
bool build_stages(int16_t stages, const std::function<void(int16_t)>& draw_stage);

// An area buffer for the rectangle (x1, y1)-(x2, y2), which fixes its capacity;
// it may hold any smaller rectangle later. Released when it goes out of scope.
// Null when the heap has no room: saves and puts with it then do nothing.
class SceneBuffer {
   public:
    SceneBuffer(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
    ~SceneBuffer();
    SceneBuffer(const SceneBuffer&) = delete;
    SceneBuffer& operator=(const SceneBuffer&) = delete;

    void* get() const { return buf_; }
    // Releases the buffer now (the scene's own order of release).
    void release();

   private:
    void* buf_;
};
