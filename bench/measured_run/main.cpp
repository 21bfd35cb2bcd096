// Runs one command and reports its peak resident memory and wall time, as the benchmarks need
// them. The benchmark binary cannot read a child's peak itself: posix_spawn starts the child in
// the parent's address space, and the kernel carries that address space's high-water mark into
// the child's peak at exec, so every child would read at least the benchmark's own size. Started
// from this small process with a real fork, the child inherits a peak of a few hundred KiB.
//
//   watersort-measured-run COMMAND [ARGUMENTS...]
//
// The command's output goes to /dev/null; one line on standard output gives
// "PEAK_KIB SECONDS STATUS" (STATUS is the exit status, or -1 when the command did not exit).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: watersort-measured-run COMMAND [ARGUMENTS...]\n");
        return 2;
    }
    const double start = Now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("watersort-measured-run: fork");
        return 1;
    }
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            close(quiet);
        }
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("watersort-measured-run: wait4");
        return 1;
    }
    const double seconds = Now() - start;
    std::printf("%ld %.6f %d\n", usage.ru_maxrss, seconds, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return 0;
}
