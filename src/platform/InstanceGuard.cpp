/*
 * Takes an exclusive lock on a file in the constructor and keeps the descriptor open until the
 * destructor, so the lock lasts as long as the object.
 */
#include "platform/InstanceGuard.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstanceGuard::InstanceGuard(const QString& folder, const QString& name)
{
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name + QStringLiteral(".lock"));
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return; // no marker can be made: run rather than refuse
    // LOCK_NB returns at once when the lock is held elsewhere, instead of waiting for it.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0)
        m_otherRunning = true;
}

InstanceGuard::~InstanceGuard()
{
    if (m_fd >= 0)
        ::close(m_fd);
}
