// The sound device resting: closed (or, on PulseAudio, its stream corked)
// once the speaker has been silent a while and everything has played out,
// opened again by the next tone, and a device that cannot be opened again, or
// a server that goes away, leaving the game silent after one line. On SDL's
// dummy and disk drivers, and on a PulseAudio server of the test's own with a
// null sink, whose sink must then go idle.
#include "hosts/desktop/audio.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int deadline_ms = 10000;

// Polls done() until it holds or deadline_ms pass; whether it held.
template <class Condition>
bool wait_until(Condition done, int deadline = deadline_ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(deadline);
    while (!done()) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// An environment variable set for one test, as it was afterwards.
class ScopedEnv {
   public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

   private:
    const char* name_;
    std::optional<std::string> old_;
};

// What the program writes to stderr meanwhile, readable while it runs.
class StderrFile {
   public:
    explicit StderrFile(const std::string& path) : path_(path) {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, STDERR_FILENO);
        close(fd);
    }
    ~StderrFile() {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    std::string text() const {
        std::ifstream in(path_);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    int lines() const {
        std::string t = text();
        return static_cast<int>(std::count(t.begin(), t.end(), '\n'));
    }

   private:
    std::string path_;
    int saved_;
};

class AudioRest : public testing::Test {
   protected:
    void SetUp() override {
        char pattern[] = "/tmp/miraboo-audio-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        dir = pattern;
        start = Clock::now();
    }
    void TearDown() override {
        audio.reset();
        std::filesystem::remove_all(dir);
    }

    // The host's clock: milliseconds since the test began.
    double clock_ms() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    uint64_t now_ms() const { return static_cast<uint64_t>(clock_ms()); }

    void open_audio() {
        std::string why;
        audio = hosts::Audio::open([this] { return clock_ms(); }, &why);
        ASSERT_TRUE(audio) << why;
    }

    // Lets the device rest as the host would once the speaker has been silent
    // from silent_ms on for long enough.
    void let_rest(uint64_t silent_ms) {
        EXPECT_EQ(audio->rest(silent_ms + audio->rest_after_ms()), UINT64_MAX);
    }

    bool resting() const { return audio->device() == 0; }

    std::string dir;
    Clock::time_point start;
    std::unique_ptr<hosts::Audio> audio;
};

TEST_F(AudioRest, ClosesOnlyOnceTheToneHasPlayedOutAndATonesOpensItAgain) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    open_audio();
    const SDL_AudioDeviceID first = audio->device();
    ASSERT_NE(first, 0u);
    EXPECT_EQ(SDL_GetAudioDeviceStatus(first), SDL_AUDIO_PLAYING);

    const uint64_t on = now_ms(), off = on + 300;
    audio->speaker_changed(on, 440);
    EXPECT_EQ(audio->rest(on + 100), UINT64_MAX);  // sounding: nothing to wait for
    audio->speaker_changed(off, 0);
    EXPECT_EQ(audio->rest(off), hosts::Audio::device_rest_after_ms);
    EXPECT_EQ(audio->rest(off + 500), audio->rest_after_ms() - 500);
    // Asked to rest at once, with the tone's end still to come: it must play out first.
    EXPECT_EQ(audio->rest(off + audio->rest_after_ms()), UINT64_MAX);
    ASSERT_TRUE(wait_until([&] { return resting(); }));
    EXPECT_GE(clock_ms(), static_cast<double>(off));
    EXPECT_EQ(SDL_GetAudioDeviceStatus(first), SDL_AUDIO_STOPPED);  // closed, not paused
    EXPECT_EQ(audio->rest(now_ms() + 60000), UINT64_MAX);  // resting: only a tone changes it

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const uint64_t t = now_ms();
        audio->speaker_changed(t, 880);
        ASSERT_TRUE(wait_until([&] { return !resting(); }));
        EXPECT_EQ(SDL_GetAudioDeviceStatus(audio->device()), SDL_AUDIO_PLAYING);
        audio->speaker_changed(t + 20, 0);
        let_rest(t + 20);
        ASSERT_TRUE(wait_until([&] { return resting(); }));
    }
}

// The disk driver writes what the device plays to a file, anew at each opening.
std::vector<float> played(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

TEST_F(AudioRest, TheDeviceOpenedAgainPlaysTheToneThatWokeItAndItsFadeToTheEnd) {
    const std::string file = dir + "/played.raw";
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", file);
    open_audio();
    let_rest(0);  // silent from the start
    ASSERT_TRUE(wait_until([&] { return resting(); }));
    const size_t before = played(file).size();

    const uint64_t on = now_ms();
    audio->speaker_changed(on, 1000);
    audio->speaker_changed(on + 150, 0);
    ASSERT_TRUE(wait_until([&] { return !resting(); }));
    let_rest(on + 150);
    ASSERT_TRUE(wait_until([&] { return resting(); }));

    std::vector<float> samples = played(file);
    ASSERT_GT(samples.size(), 0u);
    EXPECT_LT(samples.size(), before + 48000) << "the file was not written anew";
    size_t first = 0, last = 0;  // first: one past the first sounding sample
    int rises = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i > 0 && samples[i - 1] < 0.0f && samples[i] >= 0.0f) ++rises;
        if (samples[i] == 0.0f) continue;
        if (first == 0) first = i + 1;
        last = i;
    }
    ASSERT_GT(first, 0u) << "the tone was not played";
    // It sounds from the device's first blocks on (the tone was due already).
    EXPECT_LT(first - 1, 4u * 256u);
    // 1000 Hz at 48 kHz: a rising edge every 48 samples.
    const double cycles = (last - (first - 1)) / 48.0;
    EXPECT_NEAR(rises, cycles, 0.05 * cycles + 2);
    // It faded to nothing before the device closed: the last samples are small.
    float tail = 0;
    for (size_t i = last > 8 ? last - 8 : 0; i <= last; ++i)
        tail = std::max(tail, std::fabs(samples[i]));
    EXPECT_LT(tail, 0.1f);
}

// SDL's dummy driver has one output device, and only one may be open at a
// time: opened by the test, the device is taken while it holds it.
class DeviceTaken {
   public:
    DeviceTaken() {
        SDL_AudioSpec want{};
        want.freq = 48000;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = 256;
        want.callback = [](void*, Uint8* stream, int length) {
            std::memset(stream, 0, static_cast<size_t>(length));
        };
        id_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    }
    ~DeviceTaken() { give_back(); }
    void give_back() {
        if (id_) SDL_CloseAudioDevice(id_);
        id_ = 0;
    }
    bool taken() const { return id_ != 0; }

   private:
    SDL_AudioDeviceID id_ = 0;
};

TEST_F(AudioRest, ADeviceThatCannotOpenAgainLeavesTheGameSilentAfterOneLine) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    open_audio();
    let_rest(0);
    ASSERT_TRUE(wait_until([&] { return resting(); }));
    StderrFile errors(dir + "/stderr");
    DeviceTaken other;
    ASSERT_TRUE(other.taken()) << SDL_GetError();
    audio->speaker_changed(now_ms(), 440);
    ASSERT_TRUE(wait_until([&] { return errors.lines() > 0; }));
    // More tones, first with the device still taken, then with it free again:
    // neither another line nor a device opened; the game goes on as before.
    for (int i = 0; i < 10; ++i) {
        if (i == 5) other.give_back();
        const uint64_t t = now_ms();
        audio->speaker_changed(t, 440 + 100 * i);
        EXPECT_EQ(audio->rest(t), UINT64_MAX);
        audio->speaker_changed(t + 10, 0);
        let_rest(t + 10);
        std::this_thread::yield();  // give the device thread its chance at each
    }
    EXPECT_TRUE(resting());
    audio.reset();  // the device thread has ended: whatever it did is done
    EXPECT_EQ(errors.lines(), 1) << errors.text();
    EXPECT_NE(errors.text().find("playing silently"), std::string::npos) << errors.text();
}

TEST_F(AudioRest, HushClosesTheDeviceEvenMidTone) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    open_audio();
    audio->speaker_changed(now_ms(), 440);
    audio->hush();
    ASSERT_TRUE(wait_until([&] { return resting(); }));
}

// A PulseAudio server of the test's own: a null sink, a socket in a private
// runtime folder, no other client.
class PulseServer {
   public:
    explicit PulseServer(const std::string& dir) : socket_(dir + "/pulse.socket") {
        pid_ = fork();
        if (pid_ == 0) {
            setenv("HOME", dir.c_str(), 1);
            setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
            int null = ::open("/dev/null", O_RDWR);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            const std::string protocol =
                "module-native-protocol-unix auth-anonymous=1 socket=" + socket_;
            execlp("pulseaudio", "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "-L",
                   "module-null-sink", "-L", protocol.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~PulseServer() { stop(); }
    bool ready() {
        return wait_until([&] {
            struct stat s;
            return stat(socket_.c_str(), &s) == 0 && sink_state() != "";
        });
    }
    std::string address() const { return "unix:" + socket_; }
    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    // The null sink's state as pactl tells it: RUNNING, IDLE, SUSPENDED.
    std::string sink_state() const { return last_field("list short sinks", '\t'); }
    // Whether the server holds the game's stream corked: yes, no, or "" with
    // no stream (the only client).
    std::string corked() const { return last_field("list sink-inputs | grep Corked:", ' '); }

   private:
    // The first line pactl's command prints, from its last separator on.
    std::string last_field(const std::string& command, char separator) const {
        FILE* out = popen(
            ("PULSE_SERVER=" + address() + " pactl " + command + " 2>/dev/null").c_str(), "r");
        if (!out) return "";
        char line[512];
        std::string field;
        if (std::fgets(line, sizeof line, out)) {
            std::string l(line);
            while (!l.empty() && (l.back() == '\n' || l.back() == ' ')) l.pop_back();
            field = l.substr(l.find_last_of(separator) + 1);
        }
        pclose(out);
        return field;
    }

    std::string socket_;
    pid_t pid_ = 0;
};

bool installed(const char* command) {
    const std::string check = std::string("command -v ") + command + " >/dev/null 2>&1";
    return std::system(check.c_str()) == 0;
}

// The tests on a PulseAudio server of their own, with the game's sound set
// to go there.
class PulseRest : public AudioRest {
   protected:
    void SetUp() override {
        AudioRest::SetUp();
        if (!installed("pulseaudio") || !installed("pactl"))
            GTEST_SKIP() << "pulseaudio is not installed (scripts/deps.sh native installs it)";
        server.emplace(dir);
        ASSERT_TRUE(server->ready()) << "the PulseAudio server did not start";
        address.emplace("PULSE_SERVER", server->address());
    }
    void TearDown() override {
        audio.reset();
        server.reset();
        AudioRest::TearDown();
    }

    // Opens the game's sound, which must go through its own PulseAudio stream.
    void open_pulse() {
        open_audio();
        ASSERT_TRUE(audio->pulse()) << "the sound does not go to the PulseAudio server";
        EXPECT_EQ(audio->device(), 0u);
    }
    bool sink_rests() const {
        const std::string s = server->sink_state();
        return s == "IDLE" || s == "SUSPENDED";
    }
    bool sink_runs() const { return server->sink_state() == "RUNNING"; }

    std::optional<PulseServer> server;
    std::optional<ScopedEnv> address;
};

TEST_F(PulseRest, TheSinkRunsAtAToneAndRestsWithTheStreamCorkedAfterTheSilence) {
    ScopedEnv driver("SDL_AUDIODRIVER", "pulseaudio");
    open_pulse();
    // Silent from the start: corked until the first tone.
    EXPECT_TRUE(audio->pulse()->corked());
    ASSERT_TRUE(wait_until([&] { return server->corked() == "yes"; })) << server->corked();
    ASSERT_TRUE(wait_until([&] { return sink_rests(); })) << server->sink_state();

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const uint64_t t = now_ms();
        audio->speaker_changed(t, 523);
        ASSERT_TRUE(wait_until([&] { return sink_runs(); })) << server->sink_state();
        EXPECT_FALSE(audio->pulse()->corked());
        EXPECT_EQ(server->corked(), "no");
        audio->speaker_changed(t + 50, 0);
        // A stream rests sooner than a device: corking costs nothing.
        EXPECT_EQ(audio->rest(t + 50), hosts::Audio::stream_rest_after_ms);
        let_rest(t + 50);
        ASSERT_TRUE(wait_until([&] { return audio->pulse()->corked(); }));
        ASSERT_TRUE(wait_until([&] { return server->corked() == "yes"; })) << server->corked();
        ASSERT_TRUE(wait_until([&] { return sink_rests(); })) << server->sink_state();
        // The stream stays: resting is not closing.
        EXPECT_FALSE(audio->pulse()->dead());
    }
}

// The samples of so many milliseconds at the stream's rate.
uint64_t samples_of_ms(int ms) {
    return static_cast<uint64_t>(hosts::PulseOutput::sample_rate) * ms / 1000;
}

TEST_F(PulseRest, AStreamUncorkedAfterARestAsksForSoundAsTheSinkPlaysFromTheStart) {
    ScopedEnv driver("SDL_AUDIODRIVER", "pulseaudio");
    open_pulse();
    const uint64_t t = now_ms();
    audio->speaker_changed(t, 523);
    audio->speaker_changed(t + 50, 0);
    ASSERT_TRUE(wait_until([&] { return !audio->pulse()->corked(); }));
    let_rest(t + 50);
    ASSERT_TRUE(wait_until([&] { return audio->pulse()->corked(); }));
    ASSERT_TRUE(wait_until([&] { return sink_rests(); })) << server->sink_state();

    // The yardstick: another stream on the same sink, playing all along, asks
    // for sound as fast as the sink plays it, however busy the machine is.
    // (It keeps the sink's blocks short, as the corked stream does by being
    // there at all: a stream closed at rest and made anew would find the idle
    // sink a long block ahead. That the stream stays, corked, the test above
    // checks on the server.)
    std::string why;
    auto yardstick = hosts::PulseOutput::connect(
        [](float* out, int count, bool) { std::fill(out, out + count, 0.0f); },
        [](const std::string&) {}, &why);
    ASSERT_TRUE(yardstick) << why;
    yardstick->cork(false);
    ASSERT_TRUE(wait_until([&] { return yardstick->samples_asked() >= samples_of_ms(300); }));

    // A stream that stalls after its first block (a second without a request)
    // has asked for next to nothing by the time the yardstick has played 600 ms.
    const uint64_t game_before = audio->pulse()->samples_asked();
    const uint64_t yardstick_before = yardstick->samples_asked();
    audio->speaker_changed(now_ms(), 659);
    ASSERT_TRUE(wait_until(
        [&] { return yardstick->samples_asked() >= yardstick_before + samples_of_ms(600); }));
    EXPECT_FALSE(audio->pulse()->corked());
    EXPECT_GE(audio->pulse()->samples_asked() - game_before, samples_of_ms(400));
}

TEST_F(PulseRest, AServerStoppedWhileTheStreamRestsLeavesTheGameSilentAfterOneLine) {
    ScopedEnv driver("SDL_AUDIODRIVER", "pulseaudio");
    open_pulse();
    const uint64_t t = now_ms();
    audio->speaker_changed(t, 440);
    ASSERT_TRUE(wait_until([&] { return sink_runs(); })) << server->sink_state();
    audio->speaker_changed(t + 30, 0);
    let_rest(t + 30);
    ASSERT_TRUE(wait_until([&] { return audio->pulse()->corked(); }));

    StderrFile errors(dir + "/stderr");
    server->stop();
    ASSERT_TRUE(wait_until([&] { return errors.lines() > 0; }));
    EXPECT_TRUE(audio->pulse()->dead());
    // More tones and rests: no other line, nothing uncorked, the game goes on.
    for (int i = 0; i < 5; ++i) {
        const uint64_t at = now_ms();
        audio->speaker_changed(at, 330 + 50 * i);
        EXPECT_EQ(audio->rest(at), UINT64_MAX);
        audio->speaker_changed(at + 10, 0);
        let_rest(at + 10);
        std::this_thread::yield();
    }
    EXPECT_TRUE(audio->pulse()->corked());
    audio->hush();
    audio.reset();  // the device thread has ended: whatever it did is done
    EXPECT_EQ(errors.lines(), 1) << errors.text();
    EXPECT_NE(errors.text().find("sound server went away"), std::string::npos) << errors.text();
    EXPECT_NE(errors.text().find("playing silently"), std::string::npos) << errors.text();
}

TEST_F(PulseRest, TheDriverNamedDecidesWhetherTheSoundGoesToTheServer) {
    struct Case {
        const char* driver;  // null: SDL_AUDIODRIVER unset
        bool to_server;
    };
    const Case cases[] = {
        {"pulseaudio", true}, {"pipewire", true}, {"PulseAudio", true},
        {nullptr, true},      {"", true},         {"dummy", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver ? c.driver : "(unset)");
        ScopedEnv driver("SDL_AUDIODRIVER", c.driver ? c.driver : "");
        if (!c.driver) unsetenv("SDL_AUDIODRIVER");
        open_audio();
        EXPECT_EQ(audio->pulse() != nullptr, c.to_server);
        EXPECT_EQ(audio->device() != 0, !c.to_server);
        audio.reset();
    }
}

TEST_F(PulseRest, WithNoServerThereTheSoundGoesThroughSdlAtOnceAndSaysNothing) {
    ScopedEnv missing("PULSE_SERVER", "unix:" + dir + "/no.socket");
    StderrFile errors(dir + "/stderr");
    for (const char* driver : {"pulseaudio", "dummy"}) {
        SCOPED_TRACE(driver);
        ScopedEnv chosen("SDL_AUDIODRIVER", driver);
        std::string why;
        audio = hosts::Audio::open([this] { return clock_ms(); }, &why);
        if (std::string(driver) == "dummy") {
            ASSERT_TRUE(audio) << why;
            EXPECT_FALSE(audio->pulse());
            EXPECT_NE(audio->device(), 0u);
        } else {
            // SDL's PulseAudio driver finds no server either: no sound, and why.
            EXPECT_FALSE(audio);
            EXPECT_FALSE(why.empty());
        }
        audio.reset();
    }
    EXPECT_EQ(errors.lines(), 0) << errors.text();
}

}  // namespace
