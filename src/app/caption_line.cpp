#include "app/caption_line.h"

#include "runtime/number.h"

namespace app {

namespace {
// The caption table's entries, 1 to 4, shown in turn.
constexpr int kCaptionCount = 4;
// At top 0 the label rests, and leaves on this tick.
constexpr int kLeaveOnPauseTick = 31;
}  // namespace

CaptionTick stepCaption(int top, int height, int& captionIndex, int& pauseTicks) {
    if (rt::lt(top, -(height + 1.0))) {
        captionIndex += 1;
        if (captionIndex == kCaptionCount + 1) captionIndex = 1;
        return {height + 1, true};
    }
    if (top == 0) {
        pauseTicks += 1;
        if (pauseTicks == kLeaveOnPauseTick) {
            pauseTicks = 0;
            return {-1, false};
        }
        return {0, false};
    }
    return {top - 1, false};
}

}  // namespace app
