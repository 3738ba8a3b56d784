#pragma once
// The class library's alignment of a control to an edge of its parent or to the client area:
// top, then bottom, then left, then right controls take their edge in creation order, and a
// client-aligned control takes what is left; kept at every size change of the parent.
#include <QWidget>

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

void setAlign(QWidget* control, TAlign align);
