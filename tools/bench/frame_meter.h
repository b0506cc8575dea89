#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "engine/draw/bitmap.h"
#include "tools/bench/usage.h"

namespace ombrila {

class Pilot;
class Renderer;

namespace bench {

/// What the main thread spent on one frame.
struct Frame {
    /// Input, update, layout and draw list.
    Cost work;
    /// Handing the draw list and any new textures to the renderer, if this frame was shown.
    Cost showing;
    int drawCalls = 0;
    /// Those of `work`.
    int allocations = 0;
};

/// Makes the pilot's frames into draw lists, as a window would, and measures them.
class FrameMeter {
public:
    /// The pilot and the renderer, of which there need be none, outlive the meter.
    FrameMeter(Pilot& pilot, PixelSize size, Renderer* renderer = nullptr);
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    /// The frames that `play` runs. What it does before a frame counts toward that frame.
    std::vector<Frame> record(const Action& play);

    /// One frame in so many goes to the renderer: without a graphics card each takes milliseconds.
    int showEvery = 30;

private:
    void beginFrame();
    void endFrame();

    Pilot& pilot_;
    PixelSize size_;
    Renderer* renderer_;
    std::vector<Frame> frames_;
    bool isRecording_ = false;
    int framesSinceShown_ = 0;
    int allocationsAtStart_ = 0;
    /// Of the frame so far, until the clock last moved.
    Cost worked_;
    Stopwatch watch_ = Stopwatch::ofThread();
};

}  // namespace bench
}  // namespace ombrila
