#include "platform/system/Environment.h"

#include "base/Failure.h"
#include "platform/system/SoundOutput.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>

#include <cstdio>
#include <unistd.h>

LocaleSettings LocaleSettings::english24()
{
    LocaleSettings s;
    s.longMonthNames
        = { QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
              QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
              QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
              QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December") };
    for (const QString& name : s.longMonthNames)
        s.shortMonthNames << name.left(3);
    s.longDayNames = { QStringLiteral("Sunday"), QStringLiteral("Monday"),
        QStringLiteral("Tuesday"), QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
        QStringLiteral("Friday"), QStringLiteral("Saturday") };
    for (const QString& name : s.longDayNames)
        s.shortDayNames << name.left(3);
    return s;
}

namespace {

SoundOutput& sound()
{
    static SoundOutput output;
    return output;
}

} // namespace

RealEnvironment::RealEnvironment() = default;

QString RealEnvironment::programFolder() const
{
    QString dir = QCoreApplication::applicationDirPath();
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return dir;
}

QString RealEnvironment::programFileName() const
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

QString RealEnvironment::settingsPath() const
{
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\windows\\INDUC.PVK");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Scrivlet/INDUC.PVK");
#endif
}

QString RealEnvironment::markerFolder() const
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime;
    return QDir::tempPath() + QStringLiteral("/scrivlet-") + QString::number(getuid());
}

QDateTime RealEnvironment::now() const
{
    return QDateTime::currentDateTime();
}

LocaleSettings RealEnvironment::locale() const
{
    return systemLocaleSettings();
}

void RealEnvironment::showBox(BoxKind kind, const QString& caption, const QString& text)
{
    if (m_boxesToStderr || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(
            stderr, "%s: %s\n", caption.toLocal8Bit().constData(), text.toLocal8Bit().constData());
        return;
    }
    QMessageBox box(kind == BoxKind::Failure ? QMessageBox::Critical : QMessageBox::NoIcon, caption,
        text, QMessageBox::Ok);
    // Centred on the screen, as the system's plain message box is.
    box.adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->geometry().center() - box.rect().center());
    box.exec();
}

void RealEnvironment::beep()
{
    QApplication::beep();
}

void RealEnvironment::playWave(const QByteArray& image)
{
    sound().play(image);
}

bool RealEnvironment::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void RealEnvironment::startProgram(const QString& program, const QStringList& arguments)
{
    QProcess::startDetached(program, arguments);
}

QClipboard* RealEnvironment::clipboard() const
{
    return QGuiApplication::clipboard();
}

std::optional<QString> RealEnvironment::pickFileToOpen(const QString& title, const QString& folder)
{
    QFileDialog dialog(QApplication::activeWindow(), title, folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile); // a typed name need not exist
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QByteArray RealEnvironment::readFile(const QString& path, const QString& nameForMessage) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw cannotOpen(nameForMessage);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw cannotOpen(nameForMessage);
    return bytes;
}

void RealEnvironment::writeFile(
    const QString& path, const QString& nameForMessage, const QByteArray& bytes, bool ownerOnly)
{
    if (ownerOnly) {
        const QFileInfo info(path);
        QDir dir = info.absoluteDir();
        if (!dir.exists()) {
            if (!dir.mkpath(QStringLiteral("."))) throw cannotCreate(nameForMessage);
            QFile::setPermissions(
                dir.absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw cannotCreate(nameForMessage);
    if (ownerOnly) file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (file.write(bytes) != bytes.size() || !file.commit()) throw streamWriteError();
}
