/*
 * Starts a private X server and window manager as child processes and records either the display
 * they serve or the reason they failed. Construction runs the whole start first and only then
 * launches a watchdog thread, which ends the server if the object outlives its allowance. Shell
 * commands run against the display by prefixing its number, and the start itself uses them to
 * probe for readiness. Destruction retires the watchdog before it stops the children.
 */
#include "support/XDesktop.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testsupport {

namespace {

// `display`, when given, replaces DISPLAY in the child's environment.
pid_t spawn(std::vector<std::string> args, posix_spawn_file_actions_t* files,
            const std::string& display = "") {
    // These pointers refer to the strings in `args`, and the one for DISPLAY to `displayVariable`,
    // so both must live until the spawn call returns.
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::string displayVariable = "DISPLAY=" + display;
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) {
        // The inherited DISPLAY is dropped so that the child never sees two entries; with an empty
        // `display` the environment passes through unchanged.
        if (display.empty() || std::string(*e).rfind("DISPLAY=", 0) != 0) {
            env.push_back(*e);
        }
    }
    if (!display.empty()) {
        env.push_back(displayVariable.data());
    }
    env.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], files, nullptr, argv.data(), env.data()) != 0) {
        return -1;
    }
    return pid;
}

void stop(pid_t pid) {
    // To kill(), 0 means the caller's process group and -1 every process it may signal, so a child
    // that never started is skipped.
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

} // namespace

XDesktop::XDesktop(int secondsAllowed) {
    start();
    watchdog_ = std::thread([this, secondsAllowed] { watch(secondsAllowed); });
}

void XDesktop::start() {
    // The server writes the display number it took to this pipe.
    int fds[2];
    if (pipe(fds) != 0) {
        problem_ = "no pipe";
        return;
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclose(&files, fds[0]);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    server_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                     "-nolisten", "tcp"},
                    &files);
    posix_spawn_file_actions_destroy(&files);
    // With the parent's write end closed, a server that dies early gives end of file here instead
    // of a wait for the full timeout.
    close(fds[1]);
    if (server_ <= 0) {
        close(fds[0]);
        missing_ = true;
        problem_ = "no Xvfb on the PATH (the xvfb package)";
        return;
    }
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    char c = 0;
    // A loaded machine can take a while.
    while (poll(&wait, 1, kStartMilliseconds) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        problem_ = "Xvfb did not start";
        return;
    }
    display_ = ":" + number;

    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    manager_ = spawn({"openbox", "--sm-disable"}, &files, display_);
    posix_spawn_file_actions_destroy(&files);
    if (manager_ <= 0 || run("command -v xprop").empty()) {
        missing_ = true;
        problem_ = "no openbox or xprop on the PATH (the openbox and x11-utils packages)";
        return;
    }
    // Up once it manages windows: it names the work area and lists its
    // clients (none yet) only at the end of its start. A window mapped
    // before that can wait for its map for ever.
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartMilliseconds);
    while (std::chrono::steady_clock::now() < until) {
        const std::string root = run("xprop -root _NET_WORKAREA _NET_CLIENT_LIST");
        // The type in brackets is part of the match because xprop also prints the name of a
        // property that isn't set.
        if (root.find("_NET_WORKAREA(CARDINAL)") != std::string::npos &&
            root.find("_NET_CLIENT_LIST(WINDOW)") != std::string::npos) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    problem_ = "openbox did not start managing windows";
}

void XDesktop::watch(int seconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate covers a finish signalled before this wait began, as well as spurious wakeups.
    if (!done_.wait_for(lock, std::chrono::seconds(seconds), [this] { return finished_; })) {
        std::fprintf(stderr, "XDesktop: the test took over %d s; stopping its X server\n", seconds);
        kill(server_, SIGTERM);
    }
}

XDesktop::~XDesktop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        finished_ = true;
    }
    // Joining before the children are reaped keeps the watchdog from signalling a process id that
    // is no longer the server's.
    done_.notify_all();
    if (watchdog_.joinable()) {
        watchdog_.join();
    }
    stop(manager_);
    stop(server_);
}

std::string XDesktop::run(const std::string& command) const {
    // The DISPLAY prefix reaches only the first simple command of the line. A failed popen gives
    // "", the same as no output.
    std::string line = "DISPLAY=" + display_ + " " + command + " 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(line.c_str(), "r")) {
        std::array<char, 256> buffer;
        while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) {
            out.append(buffer.data(), n);
        }
        pclose(pipe);
    }
    return out;
}

} // namespace testsupport
