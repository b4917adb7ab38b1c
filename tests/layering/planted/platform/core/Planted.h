#pragma once

// A runtime header that reaches into the game: the layering check must refuse it.
#include "classes/GameApp.h"
