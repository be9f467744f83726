// Preloaded into the tool by the edge tests: the file named by
// CS_FAIL_READ_PATH fails with an I/O error once CS_FAIL_READ_AFTER of its
// bytes have been read, as a failing disk or a dropped network share does.

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::FILE* g_failed = nullptr;
long long g_seen = 0;

bool IsTarget(std::FILE* file)
{
    const char* wanted = std::getenv("CS_FAIL_READ_PATH");
    if (wanted == nullptr || file == nullptr)
        return false;
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fileno(file));
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length < 0)
        return false;
    path[length] = '\0';
    return std::strcmp(path, wanted) == 0;
}

} // namespace

extern "C" size_t fread(void* buffer, size_t size, size_t count, std::FILE* file)
{
    using Fread = size_t (*)(void*, size_t, size_t, std::FILE*);
    static const auto real = reinterpret_cast<Fread>(dlsym(RTLD_NEXT, "fread"));
    if (file == g_failed) {
        errno = EIO;
        return 0;
    }
    if (!IsTarget(file) || size == 0)
        return real(buffer, size, count, file);
    const char* after = std::getenv("CS_FAIL_READ_AFTER");
    const long long limit = after != nullptr ? std::atoll(after) : 0;
    const long long left = limit - g_seen;
    const size_t allowed = left <= 0 ? 0 : static_cast<size_t>(left) / size;
    const size_t asked = count < allowed ? count : allowed;
    const size_t got = real(buffer, size, asked, file);
    g_seen += static_cast<long long>(got * size);
    // Only a read that reaches the limit fails; the end of a shorter file is
    // an end.
    if (got == asked && asked < count) {
        g_failed = file;
        errno = EIO;
    }
    return got;
}

extern "C" int ferror(std::FILE* file)
{
    using Ferror = int (*)(std::FILE*);
    static const auto real = reinterpret_cast<Ferror>(dlsym(RTLD_NEXT, "ferror"));
    return file == g_failed ? 1 : real(file);
}
