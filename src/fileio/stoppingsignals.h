#pragma once

// A temporary file that must not outlive its writer: when the program is
// stopped by SIGINT (Ctrl+C) or SIGTERM while such a file exists, it is
// removed before the program stops as it would have.

#include <filesystem>

// Names the file for removal on a stopping signal and gives the mark to
// forget it by; the first call takes the two signals (unless they were being
// ignored), handing each on to what was there before. A few files at a time;
// beyond them -1, and the file is not looked after.
int RememberTemporaryFile(const std::filesystem::path& path);

// The file is no longer the writer's to remove (renamed, or removed by it).
void ForgetTemporaryFile(int mark);
