#pragma once
// The component pack's single-instance guard: a kernel lock on a file named after the
// executable, held for the life of the process and released by the kernel even after a crash.
#include <QString>

class InstanceGuard {
public:
    // Takes the lock at once; otherRunning() tells whether another process holds it.
    InstanceGuard(const QString& folder, const QString& name);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    bool otherRunning() const { return m_otherRunning; }

private:
    int m_fd = -1;
    bool m_otherRunning = false;
};
