// Runs the two start-up probes alternately, N times each (default 10),
// passing each a CLOCK_MONOTONIC launch timestamp taken just before it is
// started, and prints the median time to the first painted frame of both,
// their ratio and the peak resident memory figures.
//
//   aurivel_startup_runner [--runs N] <program probe> <minimal probe>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

using Figures = std::map<std::string, double>;

// Starts `program`, returns the "name value" lines it printed.
bool runOnce(const char* program, Figures& out)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "AURIVEL_LAUNCH_NS=", 18) != 0)
            env.emplace_back(*e);
    env.emplace_back("");  // the launch stamp, filled in last
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), nullptr};

    pid_t pid;
    env.back() = "AURIVEL_LAUNCH_NS=" + std::to_string(monotonicNs());
    envp[env.size() - 1] = env.back().data();
    const int rc = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(rc));
        return false;
    }
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        text.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s ended abnormally (status %d)\n", program, status);
        return false;
    }
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        size_t space = line.find(' ');
        if (space != std::string::npos)
            out[line.substr(0, space)] = std::atof(line.c_str() + space + 1);
        start = end + 1;
    }
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 10;
    int arg = 1;
    if (arg + 1 < argc && std::strcmp(argv[arg], "--runs") == 0) {
        runs = std::max(1, std::atoi(argv[arg + 1]));
        arg += 2;
    }
    if (argc - arg != 2) {
        std::fprintf(stderr, "usage: %s [--runs N] <program probe> <minimal probe>\n", argv[0]);
        return 2;
    }
    const char* programs[2] = {argv[arg], argv[arg + 1]};
    const char* names[2] = {"Aurivel main window", "minimal Qt window"};
    std::map<std::string, std::vector<double>> figures[2];

    // One unmeasured start each fills the file cache.
    for (const char* p : programs) {
        Figures f;
        if (!runOnce(p, f))
            return 1;
    }
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 2; ++k) {
            Figures f;
            if (!runOnce(programs[k], f))
                return 1;
            for (auto& [key, value] : f)
                figures[k][key].push_back(value);
        }
    }

    std::printf("Start-up, median of %d runs (process start to first painted frame):\n", runs);
    double frame[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        frame[k] = median(figures[k]["first-frame-ms"]);
        std::printf("  %-22s first paint %8.1f ms, first frame %8.1f ms (min %.1f, max %.1f)\n", names[k],
                    median(figures[k]["first-paint-ms"]), frame[k],
                    *std::min_element(figures[k]["first-frame-ms"].begin(), figures[k]["first-frame-ms"].end()),
                    *std::max_element(figures[k]["first-frame-ms"].begin(), figures[k]["first-frame-ms"].end()));
    }
    std::printf("  ratio %.2f (aim: at most 1.5)\n", frame[0] / frame[1]);
    std::printf("Peak resident memory (VmHWM, median):\n");
    for (int k = 0; k < 2; ++k)
        for (auto& [key, values] : figures[k])
            if (key.rfind("peak-rss-kib", 0) == 0)
                std::printf("  %-22s %-45s %8.1f MiB\n", names[k], key.c_str(), median(values) / 1024);
    return 0;
}
