// Runs a command and writes its peak resident memory and processor time, for scripts/bench. The kernel's figure for
// a child includes what the process that forked it had in use, so a large parent (a Python
// script that has already run a game) would lend every child its own peak; forked from this small
// program, a child's figure is its own.
//
//     peak_memory OUT COMMAND [ARG ...]
//
// OUT gets one line: the peak in kilobytes, then user and system seconds; the exit status is the
// command's (128 + N for signal N).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

double seconds(timeval t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: peak_memory OUT COMMAND [ARG ...]\n");
        return 2;
    }
    const pid_t child = fork();
    if (child < 0) {
        std::perror("peak_memory: fork");
        return 2;
    }
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror("peak_memory: exec");
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0) {
        std::perror("peak_memory: wait");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    const bool written = out && std::fprintf(out, "%ld %.6f %.6f\n", usage.ru_maxrss, seconds(usage.ru_utime),
                                             seconds(usage.ru_stime)) > 0;
    if (!out || std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "peak_memory: cannot write %s\n", argv[1]);
        return 2;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
