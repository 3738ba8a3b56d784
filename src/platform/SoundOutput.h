#pragma once
// The system's asynchronous playing of a wave held in memory.
#include <QByteArray>
#include <memory>

class SoundOutput {
public:
    SoundOutput();
    ~SoundOutput();
    // Plays a RIFF WAVE image; a new image cuts off the one playing. Silent without an output
    // device or with an empty or unreadable image; never falls back to a system sound.
    void play(const QByteArray& image);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
