#pragma once
// How much more memory the process may use: the least of what the system has available, what
// its control group still allows and what its address-space limit still leaves.
#include <QByteArray>
#include <optional>

namespace Memory {

struct Figures {
    std::optional<qint64> available; // MemAvailable of /proc/meminfo
    std::optional<qint64> groupSpare; // memory.max - memory.current, the least over the groups
    std::optional<qint64> addressSpare; // RLIMIT_AS - VmSize
};

// The least of the figures known (never below 0); none when no figure is known.
std::optional<qint64> spare(const Figures& figures);

// "Name:   1234 kB" of /proc/meminfo or /proc/self/status, in bytes.
std::optional<qint64> kilobyteField(const QByteArray& text, const QByteArray& name);
// A cgroup v2 memory.max ("max" is no limit) or memory.current, in bytes.
std::optional<qint64> groupValue(const QByteArray& text);

// This machine's figures, read now.
Figures current();

} // namespace Memory
