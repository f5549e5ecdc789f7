// A clock that the machine's other work does not advance.
#pragma once

#include <ctime>

namespace halvane::bench {

// The processor time that the calling thread has used.
inline double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

}  // namespace halvane::bench
