/*
 * Shows a tutorial step by moving the overlay clip to the step's frame and writing that frame's
 * texts into it. playStep() does both, taking the texts from a fixed table with one row per frame,
 * and show() puts the view on the root container. The skip control is looked up once at
 * construction; a click on it is raised again as a bubbling skip event. destroy() lets go of that
 * control before the base class cleans up.
 */
#include "views/leader/LeaderView.h"

#include "classes/GameApp.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "views/leader/LeaderStep.h"

#include <array>
#include <vector>

namespace kestoria {

namespace {

// A text child of a panel (a path of at most two names) and the language id it shows; the empty
// id shows the empty text.
struct Fill {
    std::string_view child;
    std::string_view id;
};

// A frame's panel (empty: the clip itself) and its texts; every frame but 3 adds the footnote.
struct FrameTexts {
    // The names and ids are views into string literals, so the static table may keep them for the
    // whole run.
    std::string_view panel;
    std::vector<Fill> fills;
};

constexpr std::string_view FOOTNOTE = "2012,21012";
constexpr int NO_FOOTNOTE_FRAME = 3;

// One text in the first panel, the commonest layout; the helpers below fill the panels with one or
// two link labels.
FrameTexts info(std::string_view text) { return {"item_mc1", {{"s_info", text}}}; }

FrameTexts oneLink(std::string_view title, std::string_view text1, std::string_view text2, std::string_view link) {
    return {"item_mc2", {{"s_title", title}, {"s_text1", text1}, {"s_text2", text2}, {"s_link", link}}};
}

FrameTexts twoLinks(std::string_view title, std::string_view text1, std::string_view text2, std::string_view link1,
                    std::string_view link2) {
    return {"item_mc3",
            {{"s_title", title}, {"s_text1", text1}, {"s_text2", text2}, {"s_link1", link1}, {"s_link2", link2}}};
}

// Frames 1 to 30, in order. Frames 22 to 30 have no title: it is set empty.
const std::array<FrameTexts, 30>& frameTexts() {
    // The row for a frame is at frame - 1. The order must follow the clip's frames, and a row left
    // out would still compile: the array would fill its end with an empty entry.
    static const std::array<FrameTexts, 30> table{{
        info("2012,21005"),
        info("2012,21006"),
        {"info_mc3",
         {{"item1/s_info", "2012,21007"},
          {"item2/s_info", "2012,21008"},
          {"item3/s_info", "2012,21009"},
          {"item4/s_info", "2012,21010"}}},
        info("2012,21011"),
        {"",
         {{"s_enemyStatus", "2012,21013"},
          {"s_defeatedEnemy", "2012,21014"},
          {"s_nextEnemy", "2012,21015"},
          {"s_distantEnemy", "2012,21016"},
          {"s_hint", "2012,21017"}}},
        info("2012,21018"),
        info("2012,21019"),
        info("2012,21020"),
        info("2012,21021"),
        oneLink("2012,21022", "2012,21023", "2012,21024", "2012,21025"),
        twoLinks("2012,21026", "2012,21027", "2012,21028", "2012,21029", "2012,21030"),
        info("2012,21031"),
        info("2012,21032"),
        info("2012,21033"),
        oneLink("2012,21022", "2012,21034", "2012,21035", "2012,21036"),
        oneLink("2012,21022", "2012,21037", "2012,21038", "2012,21039"),
        oneLink("2012,21040", "2012,21041", "2012,21042", "2012,21043"),
        oneLink("2012,21022", "2012,21044", "2012,21045", "2012,21046"),
        oneLink("2012,21022", "2012,21047", "2012,21048", "2012,21049"),
        {"item_mc4", {{"s_title", "2012,21022"}, {"s_text1", "2012,21050"}, {"s_text2", "2012,21051"}}},
        info("2012,21052"),
        oneLink("", "2012,21053", "2012,21054", "2012,21055"),
        twoLinks("", "2012,21053", "2012,21056", "2012,21055", "2012,21039"),
        twoLinks("", "2012,21057", "2012,21058", "2012,21029", "2012,21059"),
        oneLink("", "2012,21060", "2012,21061", "2012,21059"),
        oneLink("", "2012,21062", "2012,21063", "2012,21064"),
        // The second line takes the levy's own hint; the first alone would say it twice.
        oneLink("", "2012,21065", "2012,21066", "2012,21067"),
        oneLink("", "2012,21068", "2012,21069", "2012,21064"),
        twoLinks("", "2012,21070", "2012,21071", "2012,21055", "2012,21025"),
        twoLinks("", "2012,21072", "2012,21073", "2012,21029", "2012,21059"),
    }};
    return table;
}

// The object at a path of names ("item1/s_info") below `from`, or null.
std::shared_ptr<platform::DisplayObject> childAt(std::shared_ptr<platform::DisplayObject> from, std::string_view path) {
    // For "item1/s_info" the first pass finds item1 and leaves "s_info", the second finds s_info
    // and leaves nothing, which ends the loop. A missing child ends it with null, and an empty
    // path gives back the starting object.
    while (from && !path.empty()) {
        const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(from.get());
        if (!container) return nullptr;
        const auto slash = path.find('/');
        from = container->getChildByName(path.substr(0, slash));
        // The last name needs its own case: npos + 1 wraps to 0, so substr() would return the same
        // name again and the path would never become empty.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return from;
}

}  // namespace

LeaderView::LeaderView() {
    // The skin comes first, because the position, the clip and the skip control are all reached
    // through dis().
    setView(SKIN);
    dis()->setX(CLIP_X);
    dis()->setY(CLIP_Y);
    // Holds the clip still until playStep() chooses a frame.
    if (auto clip = this->clip()) clip->stop();
    skip_ = dis(SKIP_CONTROL);
    // Weakly: the control lives in this view's own skin.
    if (skip_) skip_->addEventListener(platform::MouseEvent::CLICK, this, &LeaderView::onSkipTapped, false, 0, true);
}

// Null when the skin is not a movie clip; callers test for it.
std::shared_ptr<platform::MovieClip> LeaderView::clip() const { return std::dynamic_pointer_cast<platform::MovieClip>(dis()); }

void LeaderView::playStep(const LeaderStep& step) {
    // The frame is changed before the texts are set, since fillFrame() looks for its panel in the
    // clip as it then stands.
    if (auto clip = this->clip()) clip->gotoAndStop(step.frame);
    fillFrame(step.frame);
}

void LeaderView::fillFrame(int frame) {
    // Frames count from 1 and the table from 0: frame 30 reads index 29, while 0 or 31 returns
    // here with no text touched.
    if (frame < 1 || frame > static_cast<int>(frameTexts().size())) return;
    const FrameTexts& texts = frameTexts()[static_cast<std::size_t>(frame - 1)];
    // Frame 5 names no panel, so its texts are children of the clip itself.
    const std::shared_ptr<platform::DisplayObject> panel = texts.panel.empty() ? dis() : dis(texts.panel);
    if (!panel) return;
    auto set = [&panel](std::string_view child, std::string_view id) {
        Language::setTxtByLanID(dynamic_cast<platform::TextField*>(childAt(panel, child).get()), id);
    };
    for (const auto& fill : texts.fills) set(fill.child, fill.id);
    // The footnote is looked up in the same panel as the other texts, not in the clip, except on
    // frame 5 where the two are one.
    if (frame != NO_FOOTNOTE_FRAME) set("s_ps", FOOTNOTE);
}

void LeaderView::show() {
    // Without a root container nothing is shown. The view must already be owned by a shared_ptr
    // for shared_from_this(), so this cannot be called from the constructor.
    if (GameApp::RootCon) GameApp::RootCon->addChild(std::static_pointer_cast<LeaderView>(shared_from_this()));
}

// Once the control is dropped, isSkipControl() answers false and onSkipTapped() does nothing. The
// listener has to be removed while the pointer is still held.
void LeaderView::destroy() {
    if (skip_) skip_->removeEventListener(platform::MouseEvent::CLICK, this, &LeaderView::onSkipTapped);
    skip_.reset();
    BaseView::destroy();
}

// Climbs from the tapped object through its parents, so a tap on a label inside the skip control
// counts as a tap on the control. A null object gives false.
bool LeaderView::isSkipControl(const platform::DisplayObject* object) const {
    for (; skip_ && object; object = object->parent()) {
        if (object == skip_.get()) return true;
    }
    return false;
}

void LeaderView::onSkipTapped() {
    // Raised on the control with bubbling on (the second argument), so that listeners on the
    // objects above it, such as this view, receive it.
    if (skip_) skip_->dispatchEvent(platform::Event(CLICK_SKIP_BTN, true));
}

}  // namespace kestoria
