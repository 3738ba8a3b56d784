#include "platform/system/Environment.h"

#include "base/Failure.h"
#include "platform/system/Memory.h"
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
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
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

namespace {

// A folder of the user's own that nobody else may enter, not reached through a link.
bool isPrivateFolder(const QString& path)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// The program's own folder under a location of the user's: made owner-only when missing,
// and brought to owner-only when it is the user's own.
QString ownFolderUnder(QStandardPaths::StandardLocation location)
{
    const QString base = QStandardPaths::writableLocation(location);
    if (base.isEmpty()) return QString();
    const QString folder = base + QStringLiteral("/Scrivlet");
    QDir().mkpath(base);
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700);
    struct stat st = {};
    if (::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid())
        ::chmod(path.constData(), 0700);
    return isPrivateFolder(folder) ? folder : QString();
}

} // namespace

QString RealEnvironment::markerFolder() const
{
    // The runtime folder only when it is the user's own (a shared one would let another user
    // hold the marker); else a folder of the program's own under the user's cache or
    // configuration location.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime)) return runtime;
    for (const auto location :
        { QStandardPaths::GenericCacheLocation, QStandardPaths::GenericConfigLocation }) {
        const QString folder = ownFolderUnder(location);
        if (!folder.isEmpty()) return folder;
    }
    return QString();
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
    if (m_boxesToStderr) return std::nullopt; // nobody is there to pick
    QFileDialog dialog(QApplication::activeWindow(), title, folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile); // a typed name need not exist
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QByteArray RealEnvironment::readFile(
    const QString& path, const QString& nameForMessage, qint64 atMost) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw cannotOpen(nameForMessage);
    QByteArray bytes;
    if (atMost < 0) {
        bytes = file.readAll();
    } else {
        const qint64 wanted = atMost + 1;
        // The size is only a first guess (a file may grow, or claim no size at all).
        bytes.resize(qsizetype(std::min(std::max<qint64>(file.size(), 0), wanted)));
        qint64 got = 0;
        for (;;) {
            if (got == bytes.size()) {
                if (got >= wanted) break;
                bytes.resize(qsizetype(std::min(wanted, got + (qint64(1) << 20))));
            }
            const qint64 n = file.read(bytes.data() + got, bytes.size() - got);
            if (n <= 0) break;
            got += n;
        }
        bytes.resize(qsizetype(got));
    }
    if (file.error() != QFileDevice::NoError) throw cannotOpen(nameForMessage);
    return bytes;
}

std::optional<qint64> RealEnvironment::spareMemory() const
{
    return Memory::spare(Memory::current());
}

namespace {

// Where a folder takes no new entry: not permitted (EACCES), refused (EPERM, an immutable
// folder), a read-only file system, or our own temporary name taken by a link.
bool folderRefusesNewFile(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == ELOOP;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(std::min<qint64>(left, 1 << 30)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

// The file is rewritten where it stands: its old bytes are overwritten from the start and the
// rest cut off, so blocks it already holds are reused before any new one is asked for.
void writeInPlace(const QByteArray& target, const QString& nameForMessage, const QByteArray& bytes,
    bool ownerOnly)
{
    const int fd
        = ::open(target.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, ownerOnly ? 0600 : 0666);
    if (fd < 0) throw cannotCreate(nameForMessage);
    if (ownerOnly) ::fchmod(fd, 0600);
    const bool ok = writeAll(fd, bytes) && ::ftruncate(fd, bytes.size()) == 0 && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ok) throw streamWriteError();
}

} // namespace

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
    // A link is written through, to the file it names.
    const QFileInfo info(path);
    const QString resolved = info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
    const QByteArray target = QFile::encodeName(resolved);

    struct stat old = {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    // A write-protected file, and anything that is no plain file, stays as it is.
    if (exists && (!S_ISREG(old.st_mode) || ::access(target.constData(), W_OK) != 0))
        throw cannotCreate(nameForMessage);

    // The new bytes go to a temporary file beside the target, which then takes its place, so a
    // failed write keeps the old file whole. The temporary name is always the same one of ours:
    // a file left behind by a process killed in the middle is reused by the next write.
    const QByteArray temp = target + ".scrivlet-tmp";
    int fd = ::open(temp.constData(),
        O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
        ownerOnly || exists ? 0600 : 0666);
    struct stat made = {};
    if (fd >= 0 && (::fstat(fd, &made) != 0 || !S_ISREG(made.st_mode))) {
        ::close(fd); // not a file of ours: left alone
        fd = -1;
        errno = ELOOP;
    }
    if (fd < 0) {
        if (!folderRefusesNewFile(errno)) throw cannotCreate(nameForMessage);
        writeInPlace(target, nameForMessage, bytes, ownerOnly);
        return;
    }
    // The file keeps its mode; a new one takes the process's default.
    if (ownerOnly)
        ::fchmod(fd, 0600);
    else if (exists)
        ::fchmod(fd, old.st_mode & 07777);
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(temp.constData());
        throw streamWriteError();
    }
    if (::rename(temp.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temp.constData());
        // Our leftover from a killed run could be reused in a folder that since takes no
        // change of its entries: the file is then rewritten where it stands.
        if (!folderRefusesNewFile(error)) throw streamWriteError();
        writeInPlace(target, nameForMessage, bytes, ownerOnly);
    }
}
