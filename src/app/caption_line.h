// The rhythm of the scrolling caption line, apart from the label it moves: each tick takes
// the label's top and height and gives its new top, and says when the next caption comes.
#pragma once

namespace app {

struct CaptionTick {
    int top = 0;               // the label's top after the tick
    bool nextCaption = false;  // the label restarted below the strip with the next caption
};

// One tick. `captionIndex` (1..4) and `pauseTicks` are the line's state and are updated.
// Rises 1 pixel a tick, rests 30 ticks at top 0 and leaves on the 31st, restarts at
// height + 1 once it is above -(height + 1).
CaptionTick stepCaption(int top, int height, int& captionIndex, int& pauseTicks);

}  // namespace app
