#include "quiz/choices.h"

#include <algorithm>

#include "runtime/number.h"
#include "runtime/random.h"

namespace quiz {

int drawAnswerPosition() {
    rt::SeedRandom();
    return rt::R(1, kChoiceCount);
}

std::array<rt::Text, kChoiceCount> choiceCaptions(int answer, int position) {
    // The offset from the answer under A, B, C and D, for each position of the answer.
    static constexpr int kOffsets[kChoiceCount][kChoiceCount] = {
        {0, 3, 1, 2},
        {1, 0, 2, 3},
        {1, 3, 0, 2},
        {3, 1, 2, 0},
    };
    static constexpr const char* kLetters[kChoiceCount] = {"A.", "B.", "C.", "D."};
    // A position outside 1 to 4 takes the arrangement of the nearest one.
    const int row = std::clamp(position, 1, kChoiceCount) - 1;
    std::array<rt::Text, kChoiceCount> captions;
    for (int i = 0; i < kChoiceCount; ++i) {
        const int offset = kOffsets[row][i];
        const rt::Text number =
            offset == 0 ? rt::text(answer) : rt::text(static_cast<double>(answer) + offset);
        captions[static_cast<std::size_t>(i)] = kLetters[i] + number;
    }
    return captions;
}

}  // namespace quiz
