// The real program, started as a player's desktop would start it, but without a display or a sound card.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>

#include "platform/storage/Application.h"
#include "platform/storage/Files.h"
#include "tests/support/TempFolder.h"

namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

// Runs one child process and gathers what it writes to standard output and standard error in one
// string. A test reads until an expected text appears, then ends the process with Stop or waits
// for it with Wait.
class Program {
public:
    // `command` begins with the arguments of env.
    explicit Program(Words command) {
        int ends[2];
        // Close-on-exec keeps the pipe's own ends out of every child. Otherwise a second Program
        // could inherit them and hold the pipe open after the first had ended.
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        _output = ends[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        // Goes in front of the caller's words because env takes its -u options before any
        // assignments. A command can thus still set SDL_VIDEODRIVER after it has been removed
        // here.
        command.insert(command.begin(), {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                                         "SDL_AUDIODRIVER=none"});
        std::vector<char*> arguments;
        // The pointers lead into the strings of command, so command must not change between here
        // and the spawn.
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const int error = posix_spawnp(&_process, "env", &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent's copy of the writing end has to go, or reading would never meet the end of
        // the output.
        close(ends[1]);
        if (error) throw std::runtime_error("cannot start the program");
    }
    ~Program() {
        // _process is 0 once Wait has run, so a process that has been waited for is not signalled
        // again.
        if (_process) Stop(SIGKILL);
        close(_output);
    }

    // Searches everything gathered so far, so a text that came earlier or was split between two
    // reads is found. Gives false when the output ends or stays silent too long.
    bool ReadUntil(std::string_view text) {
        while (output.find(text) == std::string::npos)
            if (!ReadMore()) return false;
        return true;
    }
    // The exit status, or -1 when a signal ended it.
    int Wait() {
        while (ReadMore()) continue;
        // Signal 0 does nothing. If reading stopped because of silence rather than the end of the
        // output, the process is killed, so that waitpid cannot hang and the result is -1.
        kill(_process, _ended ? 0 : SIGKILL);
        int status = 0;
        waitpid(std::exchange(_process, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Call it only before the process has been waited for: afterwards _process is 0, and kill
    // would address the test's own process group.
    int Stop(int signal) {
        kill(_process, signal);
        return Wait();
    }

    std::string output;

private:
    // The limit applies to each silence, not to the whole run. Only a finished read sets _ended; a
    // timeout leaves it false, which is how Wait tells the two apart.
    bool ReadMore() {
        constexpr int kPatienceMilliseconds = 45'000;
        pollfd waiting{.fd = _output, .events = POLLIN};
        if (poll(&waiting, 1, kPatienceMilliseconds) <= 0) return false;
        char bytes[4096];
        const ssize_t count = read(_output, bytes, sizeof bytes);
        _ended = count <= 0;
        if (!_ended) output.append(bytes, count);
        return !_ended;
    }

    pid_t _process = 0;
    int _output = -1;
    bool _ended = false;
};

class ProgramTest : public testing::Test {
protected:
    // The file also serves the last test, where a folder below prefs.json cannot be made because
    // prefs.json is not a folder.
    ProgramTest() { Files::WriteAtomically(data / "prefs.json", R"({"Account": "ann"})"); }

    static std::string Path(const char* program) { return Application::ProgramFolder() / program; }
    static Words Game(const std::string& dataDir, const Words& options = {}) {
        Words command{"SDL_VIDEODRIVER=offscreen", Path("velmora"), "--data-dir", dataDir};
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    const TempFolder data;
};

TEST_F(ProgramTest, SignsInAtItsOwnServerAndEndsCleanlyOnSigterm) {
    Program game(Game(data.path(), {"--language", "zh", "--assets", Path("BundleAssets")}));
    ASSERT_TRUE(game.ReadUntil("act_notice_success")) << game.output;
    // Stop gives -1 for a process that the signal itself killed, so 0 shows that the program
    // handled SIGTERM and left by itself.
    EXPECT_EQ(game.Stop(SIGTERM), 0) << game.output;
    EXPECT_THAT(game.output, HasSubstr("222222zh"));
    EXPECT_TRUE(exists(data / "server.db"));
}

TEST_F(ProgramTest, SignsInAtAServerThatRunsOnItsOwn) {
    const TempFolder serverData;
    // Port 0 lets the system choose a free port, so the real one has to be read from the server's
    // output below.
    Program server({Path("velmora-server"), "--port", "0", "--data-dir", serverData.path()});
    ASSERT_TRUE(server.ReadUntil("listening on 127.0.0.1:")) << server.output;
    const size_t start = server.output.find("127.0.0.1:");
    Program game(Game(data.path(), {"--server", server.output.substr(start, server.output.find('\n', start) - start)}));
    ASSERT_TRUE(game.ReadUntil("act_notice_success")) << game.output;
    // The database belongs to the separate server, so none may appear in the game's folder.
    EXPECT_FALSE(exists(data / "server.db"));

    EXPECT_EQ(server.Stop(SIGTERM), 0) << server.output;
    ASSERT_TRUE(game.ReadUntil("reconnect failed")) << game.output;
    EXPECT_EQ(game.Stop(SIGTERM), 0) << game.output;
}

TEST_F(ProgramTest, WhatCannotWorkEndsWithOneClearLine) {
    const std::pair<Words, std::string> launches[] = {
        {Game(data.path(), {"--colour"}), "--colour"},
        {Game(data.path(), {"--language", "fr"}), "--language"},
        {Game(data.path(), {"--server", "nowhere"}), "HOST:PORT"},
        {Game(data / "prefs.json/below"), "data folder"},
        {Game(data.path(), {"--assets", data.path()}), "no assets"},
        {Game(data.path(), {"--assets", data.path(), "--quiet"}), "no assets"},
        {{Path("velmora"), "--data-dir", data.path()}, "display"},
    };
    for (const auto& [command, complaint] : launches) {
        Program game(command);
        // Nothing stops the program here, it has to give up by itself. Being above 0 rules out
        // both success and the -1 of a killed process.
        EXPECT_GT(game.Wait(), 0) << complaint;
        EXPECT_THAT(game.output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(game.output, '\n'), 1) << game.output;
    }
}

}  // namespace
