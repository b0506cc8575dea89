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
}

FrameMeter::~FrameMeter() {
    pilot_.afterEachFrame = nullptr;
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
    watch_ = Stopwatch::ofThread();
}

void FrameMeter::endFrame() {
    const DrawList& list = engine().graphics().buildFrame(engine().scene().canvas(), size_);
    Frame frame{.work = watch_.read(),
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
