/*
 * Starts the program with posix_spawn, waits for it and collects its output. runProgram() joins
 * the steps: it writes the input to a file, spawns with the three streams redirected, waits, then
 * reads the output files back. scriptArgs(), spawnProgram() and waitForExit() stand apart so that
 * a session holding pipes can use them too. ProgramResult parses its captured output anew on each
 * call to json() or ofType().
 */
#include "support/ProgramRun.h"

#include "support/TempDir.h"

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testsupport {

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace

std::vector<nlohmann::json> ProgramResult::json() const {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        // With exceptions turned off, a line that does not parse comes back as a discarded value
        // instead of throwing.
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded()) {
            lines.push_back(std::move(j));
        }
    }
    return lines;
}

std::vector<nlohmann::json> ProgramResult::ofType(const std::string& type) const {
    std::vector<nlohmann::json> found;
    for (auto& j : json()) {
        if (j.value("type", "") == type) {
            found.push_back(std::move(j));
        }
    }
    return found;
}

std::vector<std::string> scriptArgs(const std::string& dataDir) {
    return {"--headless", "--script", "-", "--data-dir", dataDir};
}

pid_t spawnProgram(const std::vector<std::string>& args, const posix_spawn_file_actions_t& files) {
    std::string binary = TESSELLON_BINARY;
    // posix_spawn takes pointers to mutable characters, so the arguments are copied. argv points
    // into these strings, which must stay unchanged until the spawn returns.
    std::vector<std::string> copies = args;
    std::vector<char*> argv;
    argv.push_back(binary.data());
    for (std::string& a : copies) {
        argv.push_back(a.data());
    }
    // The argument list must end in a null pointer.
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, binary.c_str(), &files, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    return pid;
}

int waitForExit(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) {
        return -1;
    }
    // A program that exits with 3 gives 3; one ended by SIGKILL (9) gives 128 + 9 = 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

ProgramResult runProgram(const std::vector<std::string>& args, const std::string& input) {
    // The streams go through files: a pipe could fill up while the program
    // still waits for its input.
    TempDir dir;
    std::string inPath = dir.str() + "/stdin", outPath = dir.str() + "/stdout",
                errPath = dir.str() + "/stderr";
    // The temporary stream closes at the end of this statement, so the whole input is on disk
    // before the program opens it.
    std::ofstream(inPath, std::ios::binary) << input;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    ProgramResult result;
    pid_t pid = spawnProgram(args, files);
    posix_spawn_file_actions_destroy(&files);
    if (pid > 0) {
        result.status = waitForExit(pid);
    }
    // Read only after the wait, when the output is complete, and before `dir` removes the files on
    // return. If the program could not be started, status keeps its -1.
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    return result;
}

ProgramResult runScript(const std::string& script, const std::string& dataDir) {
    return runProgram(scriptArgs(dataDir), script);
}

} // namespace testsupport
