/*
 * Turns the kernel's text files on memory into byte counts and reduces them to one figure.
 * current() reads the files anew at each call and fills a Figures; spare() picks the smallest
 * value in it. A source that cannot be read or parsed leaves its figure empty rather than 0, so it
 * drops out of the comparison instead of reporting that nothing is left. The control group's
 * figure is itself a minimum, gathered on the way up to the root group.
 */
#include "platform/system/Memory.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <sys/resource.h>

namespace Memory {

namespace {

QByteArray readSmall(const QString& path)
{
    // A file that does not open gives an empty array, which both parsers below answer with no
    // value.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.read(1 << 16);
}

// The least room left over a control group and each group above it.
std::optional<qint64> groupSpare(
    const QString& mount, QByteArray path, const QString& maxFile, const QString& usedFile)
{
    std::optional<qint64> least;
    for (;;) {
        const QString dir = mount + QString::fromLocal8Bit(path) + QLatin1Char('/');
        const std::optional<qint64> max = groupValue(readSmall(dir + maxFile));
        const std::optional<qint64> used = groupValue(readSmall(dir + usedFile));
        // A level without a numeric limit is skipped. Levels with 50 and then 20 bytes left give
        // 20.
        if (max && used) least = std::min(least.value_or(*max - *used), *max - *used);
        if (path == "/" || path.isEmpty()) break;
        // "/a/b" goes on to "/a" and then to "/", which is read too before the loop ends.
        const qsizetype slash = path.lastIndexOf('/');
        path = slash <= 0 ? QByteArray("/") : path.left(slash);
    }
    return least;
}

// The process's control group: cgroup v2 ("0::/path"), else the v1 memory controller.
std::optional<qint64> groupSpare()
{
    std::optional<qint64> v2, v1;
    for (const QByteArray& line : readSmall(QStringLiteral("/proc/self/cgroup")).split('\n')) {
        const QList<QByteArray> parts = line.split(':');
        if (parts.size() < 3) continue;
        // The path may hold colons itself, so it is everything after the second one: in "0::/a:b"
        // it starts at 1 + 0 + 2 = 3.
        const QByteArray path = line.mid(parts[0].size() + parts[1].size() + 2).trimmed();
        if (parts[0] == "0" && parts[1].isEmpty())
            v2 = groupSpare(QStringLiteral("/sys/fs/cgroup"), path, QStringLiteral("memory.max"),
                QStringLiteral("memory.current"));
        else if (parts[1].split(',').contains("memory"))
            v1 = groupSpare(QStringLiteral("/sys/fs/cgroup/memory"), path,
                QStringLiteral("memory.limit_in_bytes"), QStringLiteral("memory.usage_in_bytes"));
    }
    return v2 ? v2 : v1;
}

} // namespace

std::optional<qint64> spare(const Figures& figures)
{
    std::optional<qint64> least;
    for (const std::optional<qint64>& f :
        { figures.available, figures.groupSpare, figures.addressSpare })
        if (f) least = std::min(least.value_or(*f), *f);
    // Usage above a limit makes a difference negative; that counts as 0.
    if (least) least = std::max<qint64>(*least, 0);
    return least;
}

std::optional<qint64> kilobyteField(const QByteArray& text, const QByteArray& name)
{
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith(name + ':')) continue;
        QByteArray value = line.mid(name.size() + 1).trimmed();
        if (value.endsWith(" kB")) value.chop(3);
        bool ok = false;
        const qint64 kb = value.trimmed().toLongLong(&ok);
        if (ok && kb >= 0) return kb * 1024;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<qint64> groupValue(const QByteArray& text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (ok && v >= 0) return v;
    return std::nullopt; // "max", missing or unreadable
}

Figures current()
{
    Figures f;
    f.available = kilobyteField(readSmall(QStringLiteral("/proc/meminfo")), "MemAvailable");
    f.groupSpare = groupSpare();
    rlimit limit = {};
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const std::optional<qint64> size
            = kilobyteField(readSmall(QStringLiteral("/proc/self/status")), "VmSize");
        if (size) f.addressSpare = qint64(limit.rlim_cur) - *size;
    }
    return f;
}

} // namespace Memory
