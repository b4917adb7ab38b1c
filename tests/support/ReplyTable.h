#pragma once

#include "platform/core/Value.h"

#include <initializer_list>

namespace testsupport {

// Reply tables as tests write them: table({row({"P1", "Mara", 2}), row({...})}).
inline platform::Value row(std::initializer_list<platform::Value> cells) { return platform::Value::array(cells); }
inline platform::Value table(std::initializer_list<platform::Value> rows) { return platform::Value::array(rows); }

}  // namespace testsupport
