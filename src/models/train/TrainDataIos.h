#pragma once

#include "models/train/HeroInfo.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kestoria {

// The heroes in training as the training push gives them, with its counts and slot price; one
// instance for the whole run. No screen reads it.
class TrainDataIos {
public:
    std::int32_t currentNum = 0;
    std::int32_t totalNum = 0;
    bool isBuyPlot = false;  // another slot can be bought
    double price = 0;
    std::vector<std::shared_ptr<HeroInfo>> trainArray;
};

}  // namespace kestoria
