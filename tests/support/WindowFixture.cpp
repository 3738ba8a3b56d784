/*
 * Runs the main window against a FakeEnvironment and lets a test handle its files as plain text.
 * InvertText serves both ways, encoding what the put methods store and decoding what the others
 * read.
 */
#include "WindowFixture.h"

#include "app/Program.h"
#include "app/core/NoteFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

WindowFixture::WindowFixture()
{
    // This setting belongs to NoteFiles, not to the fixture, and the destructor does not put it
    // back.
    NoteFiles::setPasswordCost(NoteFiles::cheapestCost());
}

WindowFixture::~WindowFixture()
{
    close();
}

Tmainvesk* WindowFixture::start(bool show)
{
    Program::initialise(env);
    m_window = std::make_unique<Tmainvesk>(env);
    m_window->afterConstruction();
    if (show) {
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get())) qWarning("window not exposed");
    }
    return m_window.get();
}

void WindowFixture::close()
{
    if (m_window) {
        // Hidden while the object is still whole: inside the QWidget destructor, overridden event
        // handlers would no longer run.
        m_window->hide();
        m_window.reset();
    }
}

QStringList WindowFixture::boxTexts() const
{
    QStringList out;
    for (const RecordedBox& b : env.boxes)
        out << b.text;
    return out;
}

// Indexed by the list argument, which must be 0 to 2: list 1 is VS2.QZT.
static const char* const kLists[3] = { "VS1.QZT", "VS2.QZT", "VS3.QZT" };

void WindowFixture::putList(int list, const QByteArray& text)
{
    env.putFile(QString::fromLatin1(kLists[list]), NoteFiles::InvertText(text));
}

QByteArray WindowFixture::listFileText(int list) const
{
    return NoteFiles::InvertText(env.fileBytes(QString::fromLatin1(kLists[list])));
}

void WindowFixture::putSettingsText(const QByteArray& text)
{
    QDir().mkpath(QFileInfo(env.settingsPath()).absolutePath());
    QFile f(env.settingsPath());
    f.open(QIODevice::WriteOnly);
    f.write(NoteFiles::InvertText(text));
}

QByteArray WindowFixture::settingsFileText() const
{
    QFile f(env.settingsPath());
    f.open(QIODevice::ReadOnly);
    return NoteFiles::InvertText(f.readAll());
}
