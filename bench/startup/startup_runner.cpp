// Runs the start-up probes in turn, N times each (default 10), passing each a
// CLOCK_MONOTONIC launch timestamp taken just before it is started, and
// prints the median time to the first painted frame of each, its ratio to
// the last probe's (the yardstick, an empty Qt window) and the peak resident
// memory figures. Then starts each probe once more and prints the CPU time
// it takes over S seconds (default 10) of idle event loop after its first
// frame, as a share of one core; --idle 0 leaves that out.
//
//   aurivel_startup_runner [--runs N] [--idle S] <probe>... <minimal probe>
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
bool runOnce(const char* program, Figures& out, int idleSeconds = 0)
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
    std::string idleOption = "--idle-cpu";
    std::string idleValue = std::to_string(idleSeconds);
    char* argv[] = {const_cast<char*>(program), nullptr, nullptr, nullptr};
    if (idleSeconds > 0) {
        argv[1] = idleOption.data();
        argv[2] = idleValue.data();
    }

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

// A short name for a probe: its file name, or the two known ones by role.
std::string nameOf(const std::string& path)
{
    const std::string file = path.substr(path.find_last_of('/') + 1);
    if (file == "aurivel_startup_probe")
        return "Aurivel main window";
    if (file == "aurivel_startup_minimal")
        return "minimal Qt window";
    return path;
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 10;
    int idleSeconds = 10;
    int arg = 1;
    while (arg + 1 < argc && argv[arg][0] == '-') {
        if (std::strcmp(argv[arg], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[arg + 1]));
        else if (std::strcmp(argv[arg], "--idle") == 0)
            idleSeconds = std::max(0, std::atoi(argv[arg + 1]));
        else
            break;
        arg += 2;
    }
    if (argc - arg < 2) {
        std::fprintf(stderr, "usage: %s [--runs N] [--idle S] <probe>... <minimal probe>\n", argv[0]);
        return 2;
    }
    const std::vector<const char*> programs(argv + arg, argv + argc);
    const size_t count = programs.size();
    std::vector<std::string> names;
    for (const char* p : programs)
        names.push_back(nameOf(p));
    size_t width = 22;
    for (const std::string& n : names)
        width = std::max(width, n.size());
    std::vector<std::map<std::string, std::vector<double>>> figures(count);

    // One unmeasured start each fills the file cache.
    for (const char* p : programs) {
        Figures f;
        if (!runOnce(p, f))
            return 1;
    }
    for (int i = 0; i < runs; ++i) {
        for (size_t k = 0; k < count; ++k) {
            Figures f;
            if (!runOnce(programs[k], f))
                return 1;
            for (auto& [key, value] : f)
                figures[k][key].push_back(value);
        }
    }

    std::printf("Start-up, median of %d runs (process start to first painted frame):\n", runs);
    std::vector<double> frame(count);
    for (size_t k = 0; k < count; ++k) {
        const std::vector<double>& frames = figures[k]["first-frame-ms"];
        frame[k] = median(frames);
        std::printf("  %-*s first paint %8.1f ms, first frame %8.1f ms (min %.1f, max %.1f)\n", int(width),
                    names[k].c_str(), median(figures[k]["first-paint-ms"]), frame[k],
                    *std::min_element(frames.begin(), frames.end()), *std::max_element(frames.begin(), frames.end()));
    }
    for (size_t k = 0; k + 1 < count; ++k)
        std::printf("  ratio %.2f (aim: at most 1.5)%s%s\n", frame[k] / frame[count - 1], count > 2 ? " for " : "",
                    count > 2 ? names[k].c_str() : "");
    std::printf("Peak resident memory (VmHWM, median):\n");
    for (size_t k = 0; k < count; ++k)
        for (auto& [key, values] : figures[k])
            if (key.rfind("peak-rss-kib", 0) == 0)
                std::printf("  %-*s %-45s %8.1f MiB\n", int(width), names[k].c_str(), key.c_str(), median(values) / 1024);

    if (idleSeconds > 0) {
        std::printf("CPU time over %d s left alone after the first frame (share of one core; aim for the main "
                    "window: at most 5 %%):\n", idleSeconds);
        for (size_t k = 0; k < count; ++k) {
            Figures f;
            if (!runOnce(programs[k], f, idleSeconds))
                return 1;
            std::printf("  %-*s %6.2f %%\n", int(width), names[k].c_str(), f["idle-cpu-percent"]);
        }
    }
    return 0;
}
