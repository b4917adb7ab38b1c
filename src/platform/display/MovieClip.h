#pragma once

#include "platform/display/Sprite.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A sprite with a timeline of frames from 1, described by whoever builds it (length, labels,
// and the span of frames each child exists on; later ones lie above earlier ones, children added
// by code above them all). It starts out playing, as editor-made clips do, and moves one frame
// per frame pulse while on the stage, looping (or, run by playSegment, up to its segment's end). Entering a frame puts its children in place, then
// runs its hook; a jump to the frame shown runs nothing. A timeline child that code removes or
// re-parents stops being the timeline's. An unknown label throws std::invalid_argument.
class MovieClip : public Sprite {
public:
    struct FrameLabel {
        std::string name;
        int frame;
    };

    MovieClip() = default;
    ~MovieClip() override;

    // Building the timeline: the length first (at least 1), then labels (on frames of it) and
    // children, each present from `firstFrame` to `lastFrame`, both included.
    void setTotalFrames(int frames);
    void addFrameLabel(std::string name, int frame);
    void addTimelineChild(std::shared_ptr<DisplayObject> child, int firstFrame, int lastFrame);

    [[nodiscard]] int currentFrame() const { return current_; }
    [[nodiscard]] int totalFrames() const { return total_; }
    [[nodiscard]] bool isPlaying() const { return playing_; }
    // Every label, by frame.
    [[nodiscard]] const std::vector<FrameLabel>& currentLabels() const { return labels_; }
    // The label on the current frame or the nearest one before it; empty when there is none.
    [[nodiscard]] std::string currentLabel() const;

    void play();
    void stop();
    // Frame numbers outside the timeline are brought to its first or last frame.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    // Plays from the frame (or label) to the end of its segment, the frame before the next
    // label after it or else the last frame, and stops there instead of looping.
    void playSegment(int frame);
    void playSegment(std::string_view label);

    // Runs `hook` each time the playhead enters `frame`; an empty hook disarms it. Capture the
    // clip weakly, if at all: the clip owns its hooks.
    void setFrameHook(int frame, std::function<void()> hook);
    void clearFrameHook(int frame);

protected:
    void stageChanged(Stage* stage) override;
    void childDetached(DisplayObject& child) override;

private:
    friend class FramePulse;

    struct TimelineChild {
        std::shared_ptr<DisplayObject> child;
        int firstFrame;
        int lastFrame;
        [[nodiscard]] bool on(int frame) const { return firstFrame <= frame && frame <= lastFrame; }
    };

    void stepPlayhead();
    void jump(int frame, bool play);
    [[nodiscard]] int segmentEnd(int frame) const;
    void enterFrame(int frame);
    void placeFrameChildren();
    [[nodiscard]] int insertionIndex(const DisplayObject* child) const;
    [[nodiscard]] int frameOf(std::string_view label) const;
    void forget(const DisplayObject* child);
    void syncPulse();

    int total_ = 1;
    int current_ = 1;
    bool playing_ = true;
    int stopAt_ = 0;  // the frame a segment's run stops on; 0 while it loops
    std::vector<FrameLabel> labels_;
    std::vector<TimelineChild> timeline_;
    std::map<int, std::function<void()>> hooks_;
    const DisplayObject* releasing_ = nullptr;
};

}  // namespace platform
