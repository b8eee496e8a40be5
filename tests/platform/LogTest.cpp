/*
 * Checks that Log::CatchStderr turns what code prints to stderr into log lines while an action
 * runs, and gives the terminal back afterwards. LogCapture records the log while gtest's
 * CaptureStderr stands in for the terminal, so that capture has to start before CatchStderr takes
 * over the descriptor.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(LogTest, CatchStderrLogsWhatALibraryPrintedBeforeWhatTheActionLogged) {
    LogCapture log;
    testing::internal::CaptureStderr();
    Log::CatchStderr("[Audio]", [] {
        std::fputs("ALSA lib pcm.c: Unknown PCM default\n", stderr);
        // The blank line gives no entry, and the unfinished last line still gives one.
        const std::string raw = "straight to the descriptor\n\nno newline at the end";
        // write goes past stdio's buffer, so only a redirected descriptor catches it.
        EXPECT_EQ(write(STDERR_FILENO, raw.data(), raw.size()), static_cast<ssize_t>(raw.size()));
        Log::Write("[Audio] Could not open the audio device");
    });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing reaches the terminal";
    const std::vector<std::string> expected = {"[Audio] ALSA lib pcm.c: Unknown PCM default",
                                               "[Audio] straight to the descriptor", "[Audio] no newline at the end",
                                               "[Audio] Could not open the audio device"};
    EXPECT_EQ(log.Lines(), expected);
}

TEST(LogTest, AfterCatchStderrTheTerminalIsBack) {
    Log::CatchStderr("[Audio]", [] {});
    testing::internal::CaptureStderr();
    std::fputs("later\n", stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "later\n");
}

}  // namespace
}  // namespace engine
