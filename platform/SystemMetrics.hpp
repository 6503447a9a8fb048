#pragma once

namespace platform
{

// The heights that make up a standard window caption, in pixels at the
// system's DPI: the edge (counted once here, twice in a caption), the sizing
// frame and the caption bar itself.
struct WindowFrameMetrics
{
    int edge = 0;
    int frame = 0;
    int caption = 0;
};

// The caption metrics of the running system. Linux desktops expose no such
// figure, so this is the standard 96-DPI set: edge 2, frame 4, caption 23.
WindowFrameMetrics systemWindowFrameMetrics();

} // namespace platform
