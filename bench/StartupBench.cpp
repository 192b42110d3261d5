// Start-up of the headless program up to its first frame: a process that
// launches the game, steps one frame and quits.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; it lets the child get the benchmark's own
// environment.
extern char** environ;

namespace {

void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
    // A writable array, because mkstemp replaces the six X characters in place; the same buffer
    // then names the file for the child and for unlink.
    char script[] = "/tmp/tessellon-bench-startXXXXXX";
    int fd = mkstemp(script);
    const char text[] = "frames 1\nquit\n";
    // The size less one leaves out the terminating NUL, so the script holds just the two commands.
    if (fd < 0 || write(fd, text, sizeof text - 1) < 0) {
        state.SkipWithError("cannot write the script");
        return;
    }
    close(fd);
    std::string binary = TESSELLON_BINARY;
    std::string dataDir = "/tmp/tessellon-bench-data";
    for (auto _ : state) {
        const char* argv[] = {binary.c_str(),  "--headless", "--script",  script, "--data-dir",
                              dataDir.c_str(), "--out",      "/dev/null", nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, binary.c_str(), nullptr, nullptr, const_cast<char**>(argv),
                        environ) != 0) {
            state.SkipWithError("cannot start the program");
            break;
        }
        int status = 0;
        // Waiting inside the loop puts the child's whole life, exit included, into the measured
        // time and keeps two runs from overlapping.
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    unlink(script);
}
BENCHMARK(BM_HeadlessStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
