#pragma once
// An environment for tests: a temporary program folder, a settable clock, a fixed locale,
// and recorders for boxes, sounds, beeps, desktop starts and file writes.
#include "platform/system/Environment.h"

#include <QList>
#include <QTemporaryDir>
#include <functional>

struct RecordedBox {
    BoxKind kind;
    QString caption;
    QString text;
};

class FakeEnvironment : public Environment {
public:
    FakeEnvironment();

    QString programFolder() const override { return m_folder; }
    QString programFileName() const override { return m_fileName; }
    QString settingsPath() const override { return m_settingsPath; }
    QString markerFolder() const override { return m_markerFolder; }
    QDateTime now() const override { return m_now; }
    LocaleSettings locale() const override { return m_locale; }
    void showBox(BoxKind kind, const QString& caption, const QString& text) override;
    void beep() override { ++beeps; }
    void playWave(const QByteArray& image) override { playedWaves << image; }
    bool openUrl(const QUrl& url) override;
    void startProgram(const QString& program, const QStringList& arguments) override;
    QClipboard* clipboard() const override;
    std::optional<QString> pickFileToOpen(const QString& title, const QString& folder) override;
    QByteArray readFile(
        const QString& path, const QString& nameForMessage, qint64 atMost = -1) const override;
    std::optional<qint64> spareMemory() const override { return spare; }
    void writeFile(const QString& path, const QString& nameForMessage, const QByteArray& bytes,
        bool ownerOnly) override;

    // Paths inside the program folder.
    QString path(const QString& name) const { return m_folder + name; }
    void putFile(const QString& name, const QByteArray& bytes) const; // in the program folder
    QByteArray fileBytes(const QString& name) const; // from the program folder
    bool fileExists(const QString& name) const;

    QTemporaryDir dir;
    QString m_folder, m_fileName = QStringLiteral("Veskme"), m_settingsPath, m_markerFolder;
    QDateTime m_now;
    LocaleSettings m_locale = LocaleSettings::english24();

    QList<RecordedBox> boxes;
    QList<QByteArray> playedWaves;
    int beeps = 0;
    QList<QUrl> openedUrls;
    bool refuseUrls = false;
    QList<QPair<QString, QStringList>> startedPrograms;
    // Lets a test fail a write by the message name, e.g. "VS2.QZT": throws what it returns.
    std::function<void(const QString& nameForMessage)> beforeWrite;
    // Runs before every read, by the message name; may throw (std::bad_alloc, say).
    std::function<void(const QString& nameForMessage)> beforeRead;
    // The memory the process may still use (none: nothing says), and the last read's atMost.
    std::optional<qint64> spare;
    mutable qint64 lastReadAtMost = -1;
    QStringList writtenNames;
    // The open dialog's next answer (none: cancel), and what it was shown with.
    std::optional<QString> nextPick;
    QStringList pickTitles, pickFolders;
};
