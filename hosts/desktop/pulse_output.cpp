/*
 * Plays mono float sound through a libpulse stream whose callbacks pull samples from fill_ on
 * libpulse's own thread. connect() waits, under the loop's lock, for the context and then the
 * stream to become ready, woken by signals from the state callbacks. After that cork() switches
 * between rest and play, and on_write() answers each request with silence or filled samples. The
 * lock guards the stream pointer and fresh_, while the atomics can be read without it. A failure
 * of context or stream ends in die(), which takes effect once.
 */
#include "hosts/desktop/pulse_output.h"

#include <pulse/pulseaudio.h>

#include <algorithm>

namespace hosts {

namespace {

// Holds libpulse's lock for a scope.
class Locked {
   public:
    explicit Locked(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~Locked() { pa_threaded_mainloop_unlock(loop_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

   private:
    pa_threaded_mainloop* loop_;
};

// The states that a context never leaves. The waits in connect() stop on them as well as on ready,
// or a refused connection would wait for ever.
bool over(pa_context_state_t state) {
    return state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED;
}

bool over(pa_stream_state_t state) {
    return state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED;
}

}  // namespace

std::unique_ptr<PulseOutput> PulseOutput::connect(Fill fill, Gone gone, std::string* why) {
    std::unique_ptr<PulseOutput> output(new PulseOutput());
    output->fill_ = std::move(fill);
    output->loop_ = pa_threaded_mainloop_new();
    if (!output->loop_) {
        if (why) *why = "libpulse could not start";
        return nullptr;
    }
    output->context_ = pa_context_new(pa_threaded_mainloop_get_api(output->loop_), "MIRABOO");
    if (!output->context_) {
        if (why) *why = "libpulse could not start";
        return nullptr;
    }
    pa_context_set_state_callback(output->context_, &PulseOutput::on_context_state, output.get());
    if (pa_context_connect(output->context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        if (why) *why = pa_strerror(pa_context_errno(output->context_));
        return nullptr;
    }
    if (pa_threaded_mainloop_start(output->loop_) < 0) {
        if (why) *why = "libpulse could not start its thread";
        return nullptr;
    }
    // Declared after output, so on an early return the lock is released before the destructor of
    // output runs, which takes the lock itself and then stops the thread.
    Locked lock(output->loop_);
    pa_context_state_t state;
    // The wait gives up the lock while it sleeps, which lets the callbacks run. The state is read
    // again after each wake, since a signal does not say what changed.
    while ((state = pa_context_get_state(output->context_)) != PA_CONTEXT_READY && !over(state))
        pa_threaded_mainloop_wait(output->loop_);
    if (state != PA_CONTEXT_READY || !output->make_stream(true, why)) {
        // When make_stream() was what failed, it has already written its reason, which must not be
        // overwritten here.
        if (state != PA_CONTEXT_READY && why)
            *why = pa_strerror(pa_context_errno(output->context_));
        return nullptr;
    }
    pa_stream_state_t stream_state;
    while ((stream_state = pa_stream_get_state(output->stream_)) != PA_STREAM_READY &&
           !over(stream_state))
        pa_threaded_mainloop_wait(output->loop_);
    if (stream_state != PA_STREAM_READY) {
        if (why) *why = pa_strerror(pa_context_errno(output->context_));
        return nullptr;
    }
    // Until here gone_ is empty, so a failure during the connection reaches the caller only as the
    // null result and *why.
    output->gone_ = std::move(gone);  // from now on a failure is the caller's news
    return output;
}

PulseOutput::~PulseOutput() {
    if (!loop_) return;
    {
        Locked lock(loop_);
        close_stream();
        if (context_) {
            // Detached first, because disconnecting ends the context and its state callback would
            // take that for a failure.
            pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_context_disconnect(context_);
            pa_context_unref(context_);
            context_ = nullptr;
        }
    }
    // Must come after the lock is released: stopping waits for libpulse's thread to finish, and
    // that thread needs the lock to do so.
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

bool PulseOutput::make_stream(bool start_corked, std::string* why) {
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, sample_rate, 1};
    stream_ = pa_stream_new(context_, "speaker", &format, nullptr);
    if (!stream_) {
        if (why) *why = pa_strerror(pa_context_errno(context_));
        return false;
    }
    pa_stream_set_state_callback(stream_, &PulseOutput::on_stream_state, this);
    pa_stream_set_write_callback(stream_, &PulseOutput::on_write, this);
    const uint32_t any = static_cast<uint32_t>(-1);
    // 48 samples per millisecond for 10 ms is 480 samples, or 1920 bytes at 4 bytes each. The
    // other limits are left to the server.
    const uint32_t target_bytes = sample_rate / 1000 * buffer_ms * sizeof(float);
    const pa_buffer_attr buffer{any, target_bytes, any, any, any};
    const pa_stream_flags_t flags = static_cast<pa_stream_flags_t>(
        PA_STREAM_ADJUST_LATENCY | (start_corked ? PA_STREAM_START_CORKED : 0));
    // Set before connecting, so the first real fill of the new stream is told that nothing
    // precedes it.
    fresh_ = true;
    if (pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr) < 0) {
        if (why) *why = pa_strerror(pa_context_errno(context_));
        close_stream();
        return false;
    }
    return true;
}

// Does nothing without a stream. The callbacks are detached before the disconnect, so a deliberate
// close is not reported through die() and a later uncork can still make a new stream.
void PulseOutput::close_stream() {
    if (!stream_) return;
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
}

void PulseOutput::die(const std::string& why) {
    // The exchange lets only the first caller through, as a broken connection can end both the
    // context and the stream.
    if (dead_.exchange(true)) return;
    corked_ = true;
    pa_threaded_mainloop_signal(loop_, 0);  // connect() may be waiting
    if (gone_) gone_(why);
}

void PulseOutput::cork(bool corked) {
    Locked lock(loop_);
    if (dead_) return;
    // Set before the server is asked, so a request for samples that arrives in the meantime
    // already gets silence instead of calling fill_.
    corked_ = corked;
    if (corked) {
        if (!stream_) return;
        // The request is only sent here; its outcome comes later in on_corked(). Dropping the
        // operation's reference does not cancel it. No operation at all means the request could
        // not be made, and the stream is closed at once.
        pa_operation* operation = pa_stream_cork(stream_, 1, &PulseOutput::on_corked, this);
        if (operation)
            pa_operation_unref(operation);
        else
            close_stream();
        return;
    }
    fresh_ = true;
    // The stream was closed after a cork that failed, so a new one is made that starts playing
    // without a separate uncork.
    if (!stream_) {
        std::string why;
        if (!make_stream(false, &why)) die(why);
        return;
    }
    // What the stream holds from before its rest is silence: dropped, the
    // server asks for the whole buffer again, to be filled with what is due now.
    if (pa_operation* flush = pa_stream_flush(stream_, nullptr, nullptr)) pa_operation_unref(flush);
    if (pa_operation* uncork = pa_stream_cork(stream_, 0, nullptr, nullptr))
        pa_operation_unref(uncork);
}

void PulseOutput::on_context_state(pa_context* context, void* self) {
    auto* output = static_cast<PulseOutput*>(self);
    if (over(pa_context_get_state(context))) output->die(pa_strerror(pa_context_errno(context)));
    // Sent on every change, not just on failure, since connect() is also waiting for the ready
    // state.
    pa_threaded_mainloop_signal(output->loop_, 0);
}

void PulseOutput::on_stream_state(pa_stream* stream, void* self) {
    auto* output = static_cast<PulseOutput*>(self);
    if (over(pa_stream_get_state(stream)))
        output->die(pa_strerror(pa_context_errno(pa_stream_get_context(stream))));
    pa_threaded_mainloop_signal(output->loop_, 0);
}

void PulseOutput::on_write(pa_stream* stream, size_t bytes, void* self) {
    auto* output = static_cast<PulseOutput*>(self);
    // Rounded down to whole samples: 1922 bytes give 480. A request smaller than one sample is
    // left unanswered.
    const int count = static_cast<int>(bytes / sizeof(float));
    if (count <= 0) return;
    // The block only grows, so once it has met the largest request no more memory is allocated on
    // the sound thread.
    if (output->block_.size() < static_cast<size_t>(count)) output->block_.resize(count);
    float* block = output->block_.data();
    if (output->corked_) {
        // Asked while resting (after a flush): silence, dropped at the uncork.
        std::fill(block, block + count, 0.0f);
    } else {
        output->fill_(block, count, output->fresh_);
        // Cleared only after a real fill. Silence written while corked leaves it set for the first
        // fill after the uncork.
        output->fresh_ = false;
    }
    output->samples_asked_ += static_cast<uint64_t>(count);
    // With no free callback given, libpulse copies the samples, so block_ can be reused for the
    // next request.
    pa_stream_write(stream, block, count * sizeof(float), nullptr, 0, PA_SEEK_RELATIVE);
}

// The answer may come late, after the stream was uncorked or replaced. Both are checked, so an old
// refusal does not close a stream that should be playing.
void PulseOutput::on_corked(pa_stream* stream, int success, void* self) {
    auto* output = static_cast<PulseOutput*>(self);
    // A stream that cannot rest corked is closed, so that the server's sink rests.
    if (!success && stream == output->stream_ && output->corked_) output->close_stream();
}

}  // namespace hosts
