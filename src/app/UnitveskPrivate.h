#pragma once
// What the window's files share: the file names, the page titles and the stacking step.
#include "platform/system/Environment.h"

#include <QDir>
#include <QString>
#include <QWidget>

inline const QString kListFiles[3]
    = { QStringLiteral("VS1.QZT"), QStringLiteral("VS2.QZT"), QStringLiteral("VS3.QZT") };
inline const QString kPhraseFile = QStringLiteral("conf.qzt");
inline const QString kPageTitles[5] = { QStringLiteral("Scrivlet <> List1"),
    QStringLiteral("Scrivlet <> List2"), QStringLiteral("Scrivlet <> List3"),
    QStringLiteral("Scrivlet <> Configure"), QStringLiteral("Scrivlet <> Main") };

// The name a file is opened by and reported with: the settings file by its full path.
inline QString settingsName(const Environment& env)
{
    return QDir::toNativeSeparators(env.settingsPath());
}

// Moves a control above every windowless sibling but below the windowed ones.
inline void toTopOfWindowless(QWidget* w)
{
    QWidget* lowestWindowed = nullptr;
    for (QWidget* s :
        w->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (s != w && !s->property("windowless").toBool()) {
            lowestWindowed = s;
            break;
        }
    }
    if (lowestWindowed)
        w->stackUnder(lowestWindowed);
    else
        w->raise();
}
