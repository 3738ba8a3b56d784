#pragma once
// The rows of the Main page's scrolling credits, with their inline codes.
#include <QStringList>

QStringList creditsRows();
