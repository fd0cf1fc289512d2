/* Preloaded into the desktop host by bench/desktop_host: writes a line to
 * $MIRABOO_PROBE for every picture shown ("present NS"), for every block of
 * sound that starts after silence ("sound NS"), and for every opening of the
 * sound device, as it is asked for and as it is done ("open NS", "opened NS")
 * and every closing ("closed NS"), NS on CLOCK_MONOTONIC, so the benchmark can
 * time them against the keys it types and against each other. */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* -2 means the log has not been tried yet; -1 means logging is off for good, because the variable
   is unset or an open or write failed. */
static int probe_fd = -2;

static void note(const char* what) {
    if (probe_fd == -2) {
        const char* path = getenv("MIRABOO_PROBE");
        probe_fd = path ? open(path, O_WRONLY | O_CREAT | O_APPEND, 0644) : -1;
    }
    if (probe_fd < 0) return;
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    char line[64];
    int n = snprintf(line, sizeof line, "%s %lld\n", what,
                     (long long)t.tv_sec * 1000000000LL + t.tv_nsec);
    /* The longest line, "present" with a 19-digit time, is 28 bytes, so n stays below the buffer's
       64. */
    if (write(probe_fd, line, (size_t)n) < 0) probe_fd = -1;
}

/* RTLD_NEXT finds the definition after this one in load order, so the call still reaches SDL. The
   time is noted once SDL returns, so it includes the work of showing the picture. */
int SDL_UpdateWindowSurfaceRects(SDL_Window* w, const SDL_Rect* r, int n) {
    static int (*real)(SDL_Window*, const SDL_Rect*, int);
    if (!real) real = dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
    int result = real(w, r, n);
    note("present");
    return result;
}

int SDL_UpdateWindowSurface(SDL_Window* w) {
    static int (*real)(SDL_Window*);
    if (!real) real = dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
    int result = real(w);
    note("present");
    return result;
}

void SDL_RenderPresent(SDL_Renderer* r) {
    static void (*real)(SDL_Renderer*);
    if (!real) real = dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(r);
    note("present");
}

static SDL_AudioCallback app_callback;
static int was_silent = 1;

/* The application fills the stream first, then one nonzero byte makes the block count as sound.
   Blocks that run silent, loud, loud, silent, loud write two lines, at the second and the fifth. */
static void SDLCALL watch(void* user, Uint8* stream, int length) {
    app_callback(user, stream, length);
    int silent = 1;
    for (int i = 0; i < length; ++i)
        if (stream[i]) {
            silent = 0;
            break;
        }
    if (!silent && was_silent) note("sound");
    was_silent = silent;
}

SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int capture, const SDL_AudioSpec* want,
                                      SDL_AudioSpec* have, int changes) {
    static SDL_AudioDeviceID (*real)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int);
    if (!real) real = dlsym(RTLD_NEXT, "SDL_OpenAudioDevice");
    SDL_AudioSpec wanted = *want;
    if (wanted.callback) {
        app_callback = wanted.callback;
        wanted.callback = watch;
    }
    was_silent = 1;
    note("open");
    SDL_AudioDeviceID id = real(device, capture, &wanted, have, changes);
    note("opened");
    return id;
}

/* The desktop host's own PulseAudio stream: its blocks as the callback's,
 * an uncork as an opening and a cork as a closing. */
typedef struct pa_stream pa_stream;
typedef void (*pa_callback)(void*);

int pa_stream_write(pa_stream* s, const void* data, size_t bytes, pa_callback free_cb,
                    int64_t offset, int seek) {
    static int (*real)(pa_stream*, const void*, size_t, pa_callback, int64_t, int);
    if (!real) real = dlsym(RTLD_NEXT, "pa_stream_write");
    int silent = 1;
    for (size_t i = 0; i < bytes; ++i)
        if (((const Uint8*)data)[i]) {
            silent = 0;
            break;
        }
    if (!silent && was_silent) note("sound");
    was_silent = silent;
    return real(s, data, bytes, free_cb, offset, seek);
}

void* pa_stream_cork(pa_stream* s, int corked, void (*done)(pa_stream*, int, void*), void* user) {
    static void* (*real)(pa_stream*, int, void (*)(pa_stream*, int, void*), void*);
    if (!real) real = dlsym(RTLD_NEXT, "pa_stream_cork");
    if (!corked) {
        was_silent = 1;
        note("open");
    }
    void* operation = real(s, corked, done, user);
    note(corked ? "closed" : "opened");
    return operation;
}

void SDL_CloseAudioDevice(SDL_AudioDeviceID id) {
    static void (*real)(SDL_AudioDeviceID);
    if (!real) real = dlsym(RTLD_NEXT, "SDL_CloseAudioDevice");
    real(id);
    note("closed");
}
