#pragma once
// A full disk, as a test can make one without root: work runs in a child process whose files may
// grow to at most `limit` bytes. SIGXFSZ is ignored there, so an over-long write fails with
// EFBIG instead of ending the process. The child hands a short text back through a pipe (a pipe
// is no file, so the limit does not touch it); the parent gets that text, or nothing when the
// child did not end normally.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

inline std::optional<std::string> runWithFileSizeLimit(rlim_t limit, const std::function<std::string()>& work)
{
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        close(fds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &r) != 0)
            _exit(3);
        const std::string result = work();
        std::size_t done = 0;
        while (done < result.size()) {
            const ssize_t n = write(fds[1], result.data() + done, result.size() - done);
            if (n <= 0)
                _exit(4);
            done += std::size_t(n);
        }
        // No destructors, no exit handlers: the parent owns the test's state.
        _exit(0);
    }
    close(fds[1]);
    std::string result;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        result.append(buffer, std::size_t(n));
    close(fds[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return result;
}

// For a test whose process runs threads (a network transfer, the widgets), where a forked copy
// may deadlock: the running test is started again in a new process of this test program, with
// SIGXFSZ ignored. The test asks inFileSizeLimitedRerun() first. In the first process it calls
// rerunUnderFileSizeLimit() and checks that the rerun passed. In the rerun it prepares its files,
// calls limitFileSize() and then does the work and checks it.
inline bool inFileSizeLimitedRerun()
{
    return std::getenv("QUENDORA_FILE_SIZE_LIMIT") != nullptr;
}

inline bool rerunUnderFileSizeLimit(rlim_t limit)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    const std::string value = std::to_string(limit);
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // An ignored signal holds across exec.
        std::signal(SIGXFSZ, SIG_IGN);
        if (setenv("QUENDORA_FILE_SIZE_LIMIT", value.c_str(), 1) != 0)
            _exit(3);
        execl("/proc/self/exe", "rerun", filter.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// In the rerun: from now on no file of this process grows beyond the limit.
inline void limitFileSize()
{
    const char* value = std::getenv("QUENDORA_FILE_SIZE_LIMIT");
    ASSERT_NE(value, nullptr);
    const rlim_t limit = std::strtoull(value, nullptr, 10);
    const rlimit r{limit, limit};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &r), 0);
}
