#pragma once
// What the window needs of the machine, injected so tests can replace every part of it.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

class QClipboard;

// The locale's date and time settings the program reads (month names, separators, 12/24 h).
struct LocaleSettings {
    QStringList longMonthNames; // January .. December, standalone form
    QStringList shortMonthNames; // Jan .. Dec, standalone form
    QStringList longDayNames; // Sunday .. Saturday
    QStringList shortDayNames; // Sun .. Sat
    // The locale's own: d dd ddd dddd, m mm mmm mmmm (or M), yy yyyy; "/" stands for dateSeparator.
    QString shortDateFormat = QStringLiteral("M/d/yyyy");
    QChar dateSeparator = QLatin1Char('/');
    QChar timeSeparator = QLatin1Char(':');
    bool hourLeadingZero = true;
    bool twelveHour = false;
    QString amDesignator = QStringLiteral("AM");
    QString pmDesignator = QStringLiteral("PM");
    bool designatorBefore = false;

    static LocaleSettings english24(); // English names, "/", 24-hour clock with leading zeros
};

// How a box was asked for: notices have no icon, failures the error icon.
enum class BoxKind { Notice, Failure };

class Environment {
public:
    virtual ~Environment() = default;

    virtual QString programFolder() const = 0; // with its trailing separator
    virtual QString programFileName() const = 0; // file name of the executable, no folder
    virtual QString settingsPath() const = 0;
    // The single-instance marker's folder, the user's own and owner-only; empty where there is
    // none (the program then runs without the guard).
    virtual QString markerFolder() const = 0;
    virtual QDateTime now() const = 0;
    virtual LocaleSettings locale() const = 0;

    // Modal boxes in the real program; a recorder in tests.
    virtual void showBox(BoxKind kind, const QString& caption, const QString& text) = 0;
    virtual void beep() = 0;
    // Plays a RIFF WAVE image asynchronously, cutting off the one playing.
    virtual void playWave(const QByteArray& image) = 0;
    // Hands an address or document to the desktop; false when it was refused.
    virtual bool openUrl(const QUrl& url) = 0;
    // Starts a program with arguments through the desktop; the result is not examined.
    virtual void startProgram(const QString& program, const QStringList& arguments) = 0;
    virtual QClipboard* clipboard() const = 0;
    // The open dialog, modal: the chosen name (which need not exist), or none on cancel.
    virtual std::optional<QString> pickFileToOpen(const QString& title, const QString& folder) = 0;

    // Whole-file reading and writing. A write goes through a temporary file beside the target,
    // so a failed write keeps the old file whole; where the folder takes no new file, the file
    // is rewritten in place. A write-protected file gives "Cannot create file %s".
    // atMost >= 0: reads no more than atMost + 1 bytes, so a caller sees a file that is too
    // long (whatever size it claims) without holding all of it.
    virtual QByteArray readFile(
        const QString& path, const QString& nameForMessage, qint64 atMost = -1) const = 0;
    // How many more bytes of memory the process may use; none when nothing says.
    virtual std::optional<qint64> spareMemory() const = 0;
    virtual void writeFile(const QString& path, const QString& nameForMessage,
        const QByteArray& bytes, bool ownerOnly = false)
        = 0;
};

// The machine itself.
class RealEnvironment : public Environment {
public:
    RealEnvironment();
    QString programFolder() const override;
    QString programFileName() const override;
    QString settingsPath() const override;
    QString markerFolder() const override;
    QDateTime now() const override;
    LocaleSettings locale() const override;
    void showBox(BoxKind kind, const QString& caption, const QString& text) override;
    void beep() override;
    void playWave(const QByteArray& image) override;
    bool openUrl(const QUrl& url) override;
    void startProgram(const QString& program, const QStringList& arguments) override;
    QClipboard* clipboard() const override;
    std::optional<QString> pickFileToOpen(const QString& title, const QString& folder) override;
    QByteArray readFile(
        const QString& path, const QString& nameForMessage, qint64 atMost = -1) const override;
    std::optional<qint64> spareMemory() const override;
    void writeFile(const QString& path, const QString& nameForMessage, const QByteArray& bytes,
        bool ownerOnly) override;

    // While the session ends or a signal closes the program nobody answers a box:
    // boxes then go to standard error.
    void setBoxesToStandardError(bool on) { m_boxesToStderr = on; }

private:
    bool m_boxesToStderr = false;
};

// System locale read into the settings above (month names, separators, 12/24 h, designators);
// defined with the date and time texts (DateTexts.cpp).
LocaleSettings systemLocaleSettings();
