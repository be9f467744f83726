#include "fileio/stoppingsignals.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>

#ifdef _WIN32
#include <cwchar>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Filled in before a signal may look, read by the handler alone; only what
// is safe in a signal handler touches them there.
constexpr std::size_t kFiles = 8;
constexpr std::size_t kLongestPath = 4096;
using NativeChar = std::filesystem::path::value_type;

struct Slot {
    std::atomic<int> state{0}; // 0 free, 1 being filled, 2 to remove on a signal
    std::array<NativeChar, kLongestPath> path{};
};
std::array<Slot, kFiles> g_slots;

void RemoveTemporaries()
{
    for (Slot& slot : g_slots)
        if (slot.state.load() == 2) {
#ifdef _WIN32
            _wunlink(slot.path.data());
#else
            ::unlink(slot.path.data());
#endif
        }
}

#ifdef _WIN32
using Handler = void (*)(int);
Handler g_previous[2] = {SIG_DFL, SIG_DFL};

void OnStop(int signal)
{
    RemoveTemporaries();
    std::signal(signal, g_previous[signal == SIGINT ? 0 : 1]);
    std::raise(signal);
}

void TakeSignals()
{
    for (int signal : {SIGINT, SIGTERM}) {
        const Handler previous = std::signal(signal, OnStop);
        if (previous == SIG_IGN || previous == SIG_ERR)
            std::signal(signal, previous == SIG_ERR ? SIG_DFL : previous);
        else
            g_previous[signal == SIGINT ? 0 : 1] = previous;
    }
}
#else
struct sigaction g_previous[2];

void OnStop(int signal)
{
    RemoveTemporaries();
    // What was there before takes the signal once this handler returns: the
    // default stops the program as if nothing had been in between.
    ::sigaction(signal, &g_previous[signal == SIGINT ? 0 : 1], nullptr);
    ::raise(signal);
}

void TakeSignals()
{
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN)
            continue;
        g_previous[signal == SIGINT ? 0 : 1] = previous;
        struct sigaction stop {};
        stop.sa_handler = OnStop;
        sigemptyset(&stop.sa_mask);
        ::sigaction(signal, &stop, nullptr);
    }
}
#endif

} // namespace

int RememberTemporaryFile(const std::filesystem::path& path)
{
    static std::once_flag taken;
    std::call_once(taken, TakeSignals);
    const auto& native = path.native();
    if (native.size() >= kLongestPath)
        return -1;
    for (std::size_t i = 0; i < kFiles; ++i) {
        int free = 0;
        if (g_slots[i].state.compare_exchange_strong(free, 1)) {
            std::memcpy(g_slots[i].path.data(), native.c_str(),
                        (native.size() + 1) * sizeof(NativeChar));
            g_slots[i].state.store(2);
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ForgetTemporaryFile(int mark)
{
    if (mark >= 0 && static_cast<std::size_t>(mark) < kFiles)
        g_slots[static_cast<std::size_t>(mark)].state.store(0);
}
