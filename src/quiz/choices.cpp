#include "quiz/choices.h"

#include "runtime/number.h"
#include "runtime/random.h"

namespace quiz {

int drawAnswerPosition() {
    rt::SeedRandom();
    return rt::R(1, 4);
}

std::array<rt::Text, 4> choiceCaptions(int answer, int position) {
    // The offset from the answer under A, B, C and D, for each position of the answer.
    static constexpr int kOffsets[4][4] = {
        {0, 3, 1, 2},
        {1, 0, 2, 3},
        {1, 3, 0, 2},
        {3, 1, 2, 0},
    };
    static constexpr const char* kLetters[4] = {"A.", "B.", "C.", "D."};
    const int row = position < 1 ? 0 : (position > 4 ? 3 : position - 1);
    std::array<rt::Text, 4> captions;
    for (int i = 0; i < 4; ++i) {
        const int offset = kOffsets[row][i];
        const rt::Text number =
            offset == 0 ? rt::text(answer) : rt::text(static_cast<double>(answer) + offset);
        captions[static_cast<std::size_t>(i)] = kLetters[i] + number;
    }
    return captions;
}

}  // namespace quiz
