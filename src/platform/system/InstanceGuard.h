#pragma once
// The component pack's single-instance guard: a kernel lock on a file named after the
// executable, held for the life of the process and released by the kernel even after a crash.
#include <QString>

class InstanceGuard {
public:
    // Takes the lock at once on "<folder>/<name>.lock", name being the executable's file name
    // with its extension; otherRunning() tells whether another holder has it. The folder is
    // made (owner only) when missing. Where no marker can be made the program runs.
    InstanceGuard(const QString& folder, const QString& name);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    bool otherRunning() const { return m_otherRunning; }
    // Whether this guard holds the lock.
    bool holds() const { return m_fd >= 0 && !m_otherRunning; }
    QString markerPath() const { return m_path; }

private:
    int m_fd = -1;
    bool m_otherRunning = false;
    QString m_path;
};
