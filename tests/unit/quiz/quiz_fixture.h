// The generator from its start-up state with the clock stopped at a chosen tick, so that every
// seeding and draw of a question is known.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "runtime/random.h"
#include "runtime/text.h"

namespace quiztest {

class StoppedClock : public ::testing::Test {
protected:
    void SetUp() override { stopAt(5000); }
    void TearDown() override { rt::resetRandom(); }

    // Back to the start-up state, the clock reading `tick` from now on.
    static void stopAt(std::uint32_t tick) {
        rt::resetRandom();
        rt::setTickSource([tick] { return tick; });
    }
    // Back to the start-up state, the clock one millisecond further at each reading.
    static void runFrom(std::uint32_t tick) {
        rt::resetRandom();
        rt::setTickSource([tick]() mutable { return tick++; });
    }
};

// GBK bytes written as hex pairs: "33 A3 AB".
inline std::string bytes(const char* hex) {
    std::string out;
    unsigned v = 0;
    int digits = 0;
    for (const char* p = hex; *p; ++p) {
        const char c = *p;
        if (c == ' ') continue;
        v = v * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
        if (++digits == 2) {
            out.push_back(static_cast<char>(v));
            v = 0;
            digits = 0;
        }
    }
    return out;
}

}  // namespace quiztest
