/*
 * Keeps one program running behind two pipes, one for its input and one for its answers. The
 * constructor wires the pipes and spawns; send() and query() then talk over buffered streams, and
 * finish() ends the input and collects the status. kill() and the destructor both go through
 * finish(), which may therefore run more than once.
 */
#include "support/ProgramSession.h"

#include "support/ProgramRun.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace testsupport {

ProgramSession::ProgramSession(const std::string& dataDir,
                               const std::vector<std::string>& moreArgs) {
    // A program that died must fail the test, not end it by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    int toChild[2] = {-1, -1};
    int fromChild[2] = {-1, -1};
    if (pipe(toChild) != 0) {
        // Without pipes pid_ stays -1 and both streams stay null, so isRunning() is false, send()
        // does nothing and query() returns null.
        return;
    }
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&files, fromChild[1], 1);
    posix_spawn_file_actions_addopen(&files, 2, (dir_.str() + "/stderr").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child must not keep the far ends of its own pipes: holding the write end of its input,
    // it would never see that input end.
    posix_spawn_file_actions_addclose(&files, toChild[1]);
    posix_spawn_file_actions_addclose(&files, fromChild[0]);

    std::vector<std::string> args = scriptArgs(dataDir);
    args.insert(args.end(), moreArgs.begin(), moreArgs.end());
    pid_ = spawnProgram(args, files);
    posix_spawn_file_actions_destroy(&files);
    // The parent drops the child's ends, so reading the answers reaches end of file once the
    // program is gone.
    close(toChild[0]);
    close(fromChild[1]);
    in_ = fdopen(toChild[1], "w");
    out_ = fdopen(fromChild[0], "r");
}

ProgramSession::~ProgramSession() {
    finish();
    if (out_) {
        fclose(out_);
    }
}

void ProgramSession::send(const std::string& line) {
    if (in_) {
        std::fputs((line + "\n").c_str(), in_);
        // Without the flush the command could sit in the buffer while query() waits for its
        // answer.
        std::fflush(in_);
    }
}

nlohmann::json ProgramSession::query(const std::string& line) {
    send(line);
    if (!out_) {
        return nullptr;
    }
    std::string answer;
    char buf[65536];
    // An answer longer than the buffer arrives in pieces, joined until the newline; end of file
    // also stops the loop.
    while (std::fgets(buf, sizeof buf, out_)) {
        answer += buf;
        if (!answer.empty() && answer.back() == '\n') {
            break;
        }
    }
    auto parsed = nlohmann::json::parse(answer, nullptr, false);
    return parsed.is_discarded() ? nlohmann::json() : parsed;
}

int ProgramSession::finish() {
    if (in_) {
        // Closing comes before waiting: the end of input is what tells the script's reader that no
        // more commands follow.
        std::fclose(in_);
        in_ = nullptr;
    }
    if (pid_ > 0) {
        status_ = waitForExit(pid_);
        // Forgetting the pid keeps a second call from waiting again or signalling a reaped
        // process; it returns the stored status.
        pid_ = -1;
    }
    return status_;
}

int ProgramSession::kill(int signal) {
    if (pid_ > 0) {
        ::kill(pid_, signal);
    }
    // A program ended by signal 9 is reported as 137 here, through waitForExit().
    return finish();
}

std::string ProgramSession::error() const {
    std::ifstream in(dir_.str() + "/stderr");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace testsupport
