#include "hosts/common/open_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "hosts/common/replay_file.h"
#include "hosts/common/sound_log.h"
#include "support/files.h"
#include "support/in_temp_dir.h"

namespace {

std::string file_text(const char* path) {
    return testing_support::read_whole_file(path);
}

// Neither a pipe nobody reads nor one nobody writes to makes a run wait
// before it starts; each of the files a run writes says why it cannot.
TEST(OpenFile, APipeWithoutItsOtherEndIsNeverWaitedOn) {
    testing_support::InTempDir temp;
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    std::string why;
    EXPECT_EQ(hosts::open_output_file("pipe", &why), nullptr);
    EXPECT_EQ(why, "a pipe with nothing reading it");

    hosts::SoundLog log;
    std::string error;
    EXPECT_FALSE(log.open("pipe", &error));
    EXPECT_EQ(error, "cannot write the sound log pipe: a pipe with nothing reading it");
    hosts::ReplayWriter record;
    EXPECT_FALSE(record.open("pipe", &error));
    EXPECT_EQ(error, "cannot write the replay file pipe: a pipe with nothing reading it");

    // Read with nothing writing, it is an empty file.
    hosts::Replay replay;
    EXPECT_FALSE(hosts::read_replay("pipe", &replay, &error));
    EXPECT_EQ(error, "pipe:0: empty file");

    EXPECT_EQ(hosts::open_output_file("no/such/folder/x", &why), nullptr);
    EXPECT_EQ(why, "No such file or directory");
}

TEST(OpenFile, AnOutputFileIsCreatedOrEmptied) {
    testing_support::InTempDir temp;
    std::ofstream("old.txt") << "old contents";
    std::string why;
    std::FILE* f = hosts::open_output_file("old.txt", &why);
    ASSERT_NE(f, nullptr) << why;
    std::fputs("new", f);
    std::fclose(f);
    EXPECT_EQ(file_text("old.txt"), "new");
}

// Each line is in the file as soon as it is logged, so a run killed part way
// leaves the log up to that moment.
TEST(SoundLog, EveryLineReachesTheFileAtOnce) {
    testing_support::InTempDir temp;
    hosts::SoundLog log;
    std::string error;
    ASSERT_TRUE(log.open("sound.log", &error)) << error;
    log.record(12, 440);
    EXPECT_EQ(file_text("sound.log"), "12 440\n");
    log.record(100, 0);
    EXPECT_EQ(file_text("sound.log"), "12 440\n100 0\n");
    EXPECT_TRUE(log.close());
}

}  // namespace
