/*
 * Runs a command in a forked child whose stdout and stderr go to two files in a temporary folder,
 * and polls for its end. The readers open those files anew on each call, so they also work while
 * the child is still writing. Once the child has been reaped, status_ holds the result, and its
 * process id is neither signalled nor waited for again.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "support/eventually.h"

namespace support {
namespace {

// As in a shell: a child killed by SIGKILL, 9, gives 137.
constexpr int KILLED_BY_SIGNAL = 128;

std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream stream(file);
    // A last line without its newline sets eof and is left out, as the child may be halfway
    // through writing it.
    for (std::string line; std::getline(stream, line) && !stream.eof();) lines.push_back(line);
    return lines;
}

pid_t spawn(Command words, const std::string& outputFile, const std::string& errorFile) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const pid_t id = fork();
    if (id < 0) throw std::runtime_error("cannot start a process");
    if (id > 0) return id;
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test that crashes leaves nothing running
    std::signal(SIGINT, SIG_DFL);      // a shell has it ignored in background jobs
    dup2(creat(outputFile.c_str(), S_IRWXU), STDOUT_FILENO);
    dup2(creat(errorFile.c_str(), S_IRWXU), STDERR_FILENO);
    execvp(arguments.front(), arguments.data());
    // Reached only if execvp fails. Unlike exit, it does not flush the buffers or run the exit
    // handlers copied from the test.
    _exit(EXIT_FAILURE);
}

}  // namespace

Process::Process(const Command& command, const Command& environment) {
    Command words{"env"};
    words.insert(words.end(), environment.begin(), environment.end());
    words.insert(words.end(), command.begin(), command.end());
    // env replaces itself with the command, so id_ is the command's own process id.
    id_ = spawn(words, folder_.path() / "output", folder_.path() / "errors");
}

Process::~Process() {
    // SIGTERM lets the child end by itself; SIGKILL is sent only if it has not done so in time.
    for (const int number : {SIGTERM, SIGKILL}) {
        signal(number);
        wait();
    }
}

std::vector<std::string> Process::outputLines() const {
    return linesOf(folder_.path() / "output");
}

std::vector<std::string> Process::errorLines() const {
    return linesOf(folder_.path() / "errors");
}

void Process::signal(int number) const {
    // After reaping, the system may give the id to another process.
    if (!status_) kill(id_, number);
}

bool Process::isRunning() {
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : KILLED_BY_SIGNAL + WTERMSIG(status);
    }
    return !status_;
}

std::optional<int> Process::wait() {
    eventually([this] { return !isRunning(); });
    return status_;
}

}  // namespace support
