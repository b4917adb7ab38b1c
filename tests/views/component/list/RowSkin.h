#pragma once

#include "platform/display/MovieClip.h"

#include <memory>
#include <string>
#include <string_view>

namespace listtest {

// A renderer skin of w x h: a fill, `bg` (two frames: normal, selected) and `labelTxt`.
std::shared_ptr<platform::MovieClip> rowSkin(const std::string& name, double w, double h);

// The class name of a registered 100 x 50 row skin, made anew each time.
constexpr std::string_view ROW_CLASS = "listtest.RowSkin";
void registerRowClass();

}  // namespace listtest
