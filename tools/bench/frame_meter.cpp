#include "tools/bench/frame_meter.h"

#include "engine/draw/graphics.h"
#include "platform/sdl/renderer.h"
#include "tools/bench/allocations.h"
#include "tools/pilot/pilot.h"

namespace ombrila::bench {

FrameMeter::FrameMeter(Pilot& pilot, PixelSize size, Renderer* renderer)
    : pilot_(pilot), size_(size), renderer_(renderer) {
    pilot_.afterEachFrame = [this] {
        endFrame();
        beginFrame();
    };
    // A worker that the clock wakes runs beside a real frame, on a clock of its own: only the virtual
    // one waits for it.
    pilot_.beforeClockMoves = [this] { worked_ = worked_ + watch_.read(); };
    pilot_.afterClockMoves = [this] { watch_ = Stopwatch::ofThread(); };
}

FrameMeter::~FrameMeter() {
    pilot_.afterEachFrame = nullptr;
    pilot_.beforeClockMoves = nullptr;
    pilot_.afterClockMoves = nullptr;
}

std::vector<Frame> FrameMeter::record(const Action& play) {
    isRecording_ = true;
    beginFrame();
    play();
    isRecording_ = false;
    return std::exchange(frames_, {});
}

void FrameMeter::beginFrame() {
    // The virtual clock waits for the workers, which a real frame does not: so not on the stopwatch.
    pilot_.clock.advance({});
    allocationsAtStart_ = allocationsOfThread;
    worked_ = {};
    watch_ = Stopwatch::ofThread();
}

void FrameMeter::endFrame() {
    const DrawList& list = engine().graphics().buildFrame(engine().scene().canvas(), size_);
    Frame frame{.work = worked_ + watch_.read(),
                .drawCalls = static_cast<int>(list.batches.size()),
                .allocations = allocationsOfThread - allocationsAtStart_};
    if (renderer_ != nullptr && ++framesSinceShown_ >= showEvery) {
        framesSinceShown_ = 0;
        const Stopwatch watch = Stopwatch::ofThread();
        renderer_->show(list);
        frame.showing = watch.read();
    }
    if (isRecording_) frames_.push_back(frame);
}

}  // namespace ombrila::bench
