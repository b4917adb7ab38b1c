#include "views/nationArea/NationAreaView.h"
