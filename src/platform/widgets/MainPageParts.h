#pragma once
// The published components on the Main page: scrolling credits, the banner shape, the arrow
// lines and the hyperlink label.
#include "platform/widgets/HyperLink.h"
#include "platform/widgets/ScrollingCredits.h"
#include "platform/widgets/ShapeControl.h"
#include "platform/widgets/TechnicalLine.h"
