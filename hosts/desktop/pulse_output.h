// The speaker's stream on a PulseAudio server (PipeWire's PulseAudio server
// too), through libpulse on a thread of libpulse's own: mono, 32-bit float at
// 48 kHz, a short buffer (about 10 ms). Resting, the stream is corked rather
// than closed, so the server's sink goes idle while the stream stays ready,
// and uncorked it asks for its first blocks at once. A server that goes away
// leaves the output dead, which it tells once; it never crashes or hangs.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

namespace hosts {

class PulseOutput {
   public:
    static constexpr int sample_rate = 48000;
    static constexpr int buffer_ms = 10;  // the server's target of sound in hand

    // Fills count samples for the stream, fresh when the stream has just been
    // uncorked (or made anew): nothing before them was played. Runs on
    // libpulse's thread, never two at once.
    using Fill = std::function<void(float* out, int count, bool fresh)>;
    // Called once, on libpulse's thread, when the server or the stream fails
    // for good, with the reason; the output is dead() from then on.
    using Gone = std::function<void(const std::string& why)>;

    // Connects to the server the user's environment names (PULSE_SERVER, the
    // user's runtime folder), never starting one, and makes the stream,
    // corked. Null, with the reason in *why, when there is no server to be
    // reached right away or it refuses the stream: the caller then uses
    // another way to the sound device.
    static std::unique_ptr<PulseOutput> connect(Fill fill, Gone gone, std::string* why);
    // Closes the stream and the connection, waiting for a fill() under way.
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Corks the stream (it stops at once and asks for nothing more), or
    // uncorks it, first dropping whatever it still holds so the next fill
    // sounds at once. Returns at once, from any thread but libpulse's own. A
    // stream the server cannot cork is closed instead, and made anew at the
    // next uncork. Does nothing once dead().
    void cork(bool corked);

    // Whether the stream was last asked to cork (or is closed): it plays nothing.
    bool corked() const { return corked_.load(); }
    // Whether the server or the stream failed: the output plays nothing more.
    bool dead() const { return dead_.load(); }
    // The samples the stream has asked for since it was made, played or not.
    uint64_t samples_asked() const { return samples_asked_.load(); }

   private:
    PulseOutput() = default;
    // Makes the stream and connects it for playback, corked or not; false,
    // with the reason in *why, when libpulse refuses at once. Under the lock.
    bool make_stream(bool start_corked, std::string* why);
    // Drops the stream (after a cork that failed, and at the end). Under the lock.
    void close_stream();
    // Marks the output dead and tells gone_, once. On libpulse's thread.
    void die(const std::string& why);

    static void on_context_state(pa_context* context, void* self);
    static void on_stream_state(pa_stream* stream, void* self);
    static void on_write(pa_stream* stream, size_t bytes, void* self);
    static void on_corked(pa_stream* stream, int success, void* self);

    Fill fill_;
    Gone gone_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;  // null after a cork that failed, until the next uncork

    // Under libpulse's lock (its thread runs the callbacks holding it).
    bool fresh_ = true;         // the next fill starts the stream afresh
    std::vector<float> block_;  // the samples of one request

    std::atomic<bool> corked_{true};
    std::atomic<bool> dead_{false};
    std::atomic<uint64_t> samples_asked_{0};
};

}  // namespace hosts
