/*
 * Lets the program run in tests without touching the desktop: showing a box, opening a link or
 * starting a program only appends to a public list. File reads and writes do happen, through a
 * RealEnvironment made for each call, once the beforeRead or beforeWrite hook has run; a hook that
 * throws stops the call before the file is reached. putFile, fileBytes and fileExists go straight
 * to the program folder, past hooks and recorders.
 */
#include "FakeEnvironment.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

FakeEnvironment::FakeEnvironment()
{
    // The closing slash is needed, as bare names are appended to this folder: "prog/" and
    // "VS1.QZT" give "prog/VS1.QZT".
    m_folder = dir.path() + QStringLiteral("/prog/");
    QDir().mkpath(m_folder);
    m_settingsPath = dir.path() + QStringLiteral("/config/Scrivlet/INDUC.PVK");
    m_markerFolder = dir.path() + QStringLiteral("/run");
    m_now = QDateTime(QDate(2026, 12, 23), QTime(20, 45, 8));
}

void FakeEnvironment::showBox(BoxKind kind, const QString& caption, const QString& text)
{
    boxes.append({ kind, caption, text });
}

bool FakeEnvironment::openUrl(const QUrl& url)
{
    openedUrls << url;
    return !refuseUrls;
}

void FakeEnvironment::startProgram(const QString& program, const QStringList& arguments)
{
    startedPrograms.append({ program, arguments });
}

QClipboard* FakeEnvironment::clipboard() const
{
    return QGuiApplication::clipboard();
}

QByteArray FakeEnvironment::readFile(
    const QString& path, const QString& nameForMessage, qint64 atMost) const
{
    if (beforeRead) beforeRead(nameForMessage);
    lastReadAtMost = atMost;
    RealEnvironment real;
    return real.readFile(path, nameForMessage, atMost);
}

void FakeEnvironment::writeFile(
    const QString& path, const QString& nameForMessage, const QByteArray& bytes, bool ownerOnly)
{
    if (beforeWrite) beforeWrite(nameForMessage);
    RealEnvironment real;
    real.writeFile(path, nameForMessage, bytes, ownerOnly);
    // Reached only when the write has returned, so a write that threw leaves no name.
    writtenNames << nameForMessage;
}

void FakeEnvironment::putFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(m_folder + name);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

QByteArray FakeEnvironment::fileBytes(const QString& name) const
{
    QFile f(m_folder + name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

bool FakeEnvironment::fileExists(const QString& name) const
{
    return QFile::exists(m_folder + name);
}

std::optional<QString> FakeEnvironment::pickFileToOpen(const QString& title, const QString& folder)
{
    pickTitles << title;
    pickFolders << folder;
    return nextPick;
}
