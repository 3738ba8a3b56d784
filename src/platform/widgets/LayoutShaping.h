#pragma once
// A long line's shaping shared out between the cores, for a layout Qt then lays out as ever.
class QTextLayout;

// Called between the layout's beginLayout() and its first line: shapes its text the way Qt
// shapes it item by item while it lays the lines out, each item on whichever core is free, so
// that Qt only breaks the lines. Whatever it leaves unshaped (all of it, where the text is not
// plain text of one format) Qt shapes as it goes.
void shapeOnAllCores(QTextLayout* layout);
