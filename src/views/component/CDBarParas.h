#pragma once

#include "platform/core/Value.h"
#include "platform/display/DisplayObject.h"

#include <functional>
#include <memory>
#include <string>

namespace kestoria {

// What a screen gives a countdown bar to show (CDBar::createParasObject() makes one with these
// defaults). `timer` is in seconds, its fraction dropped; 0 or less means no countdown. The
// record is open: `extra` carries the keys a screen attaches for its own use (a building slot's
// index), and both callbacks get the whole record back.
struct CDBarParas {
    using Callback = std::function<void(const CDBarParas&)>;

    std::shared_ptr<platform::DisplayObject> icon;  // left of the text, at its own size
    std::string label;                              // while counting, or always without a countdown
    bool islink = false;
    std::string linkType;  // the link goes to "event:" followed by it
    Callback linkFun;      // a tap on the link
    bool isAdd = false;    // the cooldown still takes work: the time in "#66EEFF", else "#FF9966"
    bool isShowBtn = false;
    double timer = 0;
    std::string labelBack;  // once the countdown has ended
    Callback btnCallBack;   // a tap on the speed-up button
    platform::Value extra = platform::Value::object();
};

}  // namespace kestoria
