#include "app/caption_line.h"

#include "runtime/number.h"

namespace app {

CaptionTick stepCaption(int top, int height, int& captionIndex, int& pauseTicks) {
    if (rt::lt(top, -(height + 1.0))) {
        captionIndex += 1;
        if (captionIndex == 5) captionIndex = 1;
        return {height + 1, true};
    }
    if (top == 0) {
        pauseTicks += 1;
        if (pauseTicks == 31) {
            pauseTicks = 0;
            return {-1, false};
        }
        return {0, false};
    }
    return {top - 1, false};
}

}  // namespace app
