#pragma once

#include "platform/display/Sprite.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A sprite with a timeline of frames, numbered from 1. Whoever builds the clip (the asset
// library) describes the timeline: its length, labels on frames, and which children exist on
// which frames (one span of frames each; a later one lies above an earlier one, and children
// added by code stay above them all). Code moves the playhead and arms hooks on frames.
// A clip starts out playing, as editor-made clips do; a playing clip moves one frame per frame
// pulse while it is on the stage, looping after the last frame. Entering a frame (by playback or
// a jump) first puts that frame's children in place, then runs the frame's hook; a jump to the
// frame already shown runs nothing. A timeline child that code removes or puts elsewhere stops
// being the timeline's. An unknown label throws std::invalid_argument.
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
    void enterFrame(int frame);
    void placeFrameChildren();
    [[nodiscard]] int insertionIndex(const DisplayObject* child) const;
    [[nodiscard]] int frameOf(std::string_view label) const;
    void forget(const DisplayObject* child);
    void syncPulse();

    int total_ = 1;
    int current_ = 1;
    bool playing_ = true;
    std::vector<FrameLabel> labels_;
    std::vector<TimelineChild> timeline_;
    std::map<int, std::function<void()>> hooks_;
    const DisplayObject* releasing_ = nullptr;
};

}  // namespace platform
