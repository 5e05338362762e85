// Text colours of the status line and the title panels, as colour references
// (red in the lowest byte, then green, then blue).
#pragma once

#include "host/types.h"

#define BLUE RGB(0, 0, 255)
#define GREEN RGB(0, 255, 0)
#define YELLOW RGB(255, 255, 0)
#define PURPLE RGB(128, 0, 128)
#define MAGENTA RGB(255, 0, 255)
#define RED RGB(255, 0, 0)
#define WHITE RGB(255, 255, 255)
#define BLACK RGB(0, 0, 0)
