#pragma once
// The platform's keyboard tab order: the controls of a window walked parent by parent, depth
// first, each parent's children in the order they were created. Hidden and disabled controls
// stay in the order and are skipped when Tab reaches them.
class QWidget;

// Sets that order on the window's focus chain. Call it while every parent's children still
// stand in creation order (before any of them is raised or lowered). A control that takes the
// focus is one stop, with the inner parts it hands its focus to (an editable combo box's
// field, a calendar's day grid).
void setTabOrderByCreation(QWidget* window);
