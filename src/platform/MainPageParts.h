#pragma once
// The published components on the Main page: scrolling credits, the banner shape, the arrow
// lines and the hyperlink label.
#include "platform/HyperLink.h"
#include "platform/ScrollingCredits.h"
#include "platform/ShapeControl.h"
#include "platform/TechnicalLine.h"
