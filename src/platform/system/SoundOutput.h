#pragma once
// The system's asynchronous playing of a wave held in memory.
#include <QByteArray>
#include <memory>
#include <optional>

// What a RIFF WAVE image of uncompressed PCM holds: its format and where its samples lie.
struct WaveFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0; // 8 (unsigned), 16 or 32 (signed), or 32 with isFloat
    bool isFloat = false;
    qsizetype dataOffset = 0; // of the first sample in the image
    qsizetype dataSize = 0; // whole frames only, within the image

    int frameBytes() const { return channels * bitsPerSample / 8; }
};

class SoundOutput {
public:
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Plays a RIFF WAVE image; a new image cuts off the one playing. Silent without an output
    // device or with an empty or unreadable image; never falls back to a system sound.
    void play(const QByteArray& image);
    // Stops the sound playing, if any.
    void stop();
    // Whether a sound is being played (an output exists for it).
    bool playing() const;

    // The format and the sample data of an image; nothing for an image that is not a RIFF
    // WAVE of uncompressed PCM with a format chunk before its data chunk, or that has no
    // whole frame of data. A data chunk cut short by the image's end plays what is there.
    static std::optional<WaveFormat> parse(const QByteArray& image);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
