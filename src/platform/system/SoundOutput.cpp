/*
 * Checks a wave image held in memory and plays its samples through a Qt audio sink. play() stops
 * the current sound, has parse() find the format and the sample range, and starts a sink only if
 * the default device supports that format. The sink deletes itself when it runs dry or fails, and
 * the guarded pointer in Impl then turns null, which is how playing() learns of the end. That
 * deletion is deferred, so it needs a running event loop.
 */
#include "platform/system/SoundOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QtEndian>

namespace {

quint16 u16(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 u32(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

constexpr quint16 kPcm = 1;
constexpr quint16 kFloat = 3;
constexpr quint16 kExtensible = 0xFFFE;

QAudioFormat audioFormat(const WaveFormat& w)
{
    QAudioFormat f;
    f.setSampleRate(w.sampleRate);
    f.setChannelCount(w.channels);
    switch (w.bitsPerSample) {
    case 8:
        f.setSampleFormat(QAudioFormat::UInt8);
        break;
    case 16:
        f.setSampleFormat(QAudioFormat::Int16);
        break;
    // parse() lets only 8, 16 and 32 bits through, so this branch means 32.
    default:
        f.setSampleFormat(w.isFloat ? QAudioFormat::Float : QAudioFormat::Int32);
        break;
    }
    return f;
}

} // namespace

std::optional<WaveFormat> SoundOutput::parse(const QByteArray& image)
{
    if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE")
        return std::nullopt;
    // The RIFF size may overstate the image (cut short) or understate it (trailing bytes).
    const qint64 end = std::min<qint64>(image.size(), 8 + qint64(u32(image, 4)));
    WaveFormat w;
    bool haveFormat = false;
    qint64 at = 12;
    while (at + 8 <= end) {
        const QByteArray id = image.mid(at, 4);
        const qint64 size = u32(image, at + 4);
        const qint64 body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > end) return std::nullopt;
            quint16 tag = u16(image, body);
            w.channels = u16(image, body + 2);
            // Capped so that the unsigned 32-bit rate fits an int without turning negative.
            w.sampleRate = int(std::min<quint32>(u32(image, body + 4), 1u << 30));
            const int blockAlign = u16(image, body + 12);
            w.bitsPerSample = u16(image, body + 14);
            // An extensible header too short to hold the sub-format keeps its tag, which is
            // neither PCM nor float, and is refused below.
            if (tag == kExtensible && size >= 40 && body + 40 <= end)
                tag = u16(image, body + 24); // the sub-format's first two bytes
            w.isFloat = tag == kFloat;
            const bool pcm = tag == kPcm
                && (w.bitsPerSample == 8 || w.bitsPerSample == 16 || w.bitsPerSample == 32);
            const bool flt = w.isFloat && w.bitsPerSample == 32;
            // The stored block size must agree with the other fields: 16-bit stereo needs 2 * 16 /
            // 8 = 4.
            if (!(pcm || flt) || w.channels < 1 || w.sampleRate < 1 || blockAlign != w.frameBytes())
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return std::nullopt;
            const qint64 present = std::min(size, end - body);
            w.dataOffset = body;
            // Ten bytes of 16-bit stereo give 10 - 10 % 4 = 8, two whole frames.
            w.dataSize = present - present % w.frameBytes();
            if (w.dataSize <= 0) return std::nullopt;
            return w;
        }
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    return std::nullopt;
}

struct SoundOutput::Impl {
    // Owned by the application object, so it never outlives the sound system's event loop;
    // the pointer clears itself when the sink goes.
    QPointer<QAudioSink> sink;
};

SoundOutput::SoundOutput()
    : d(std::make_unique<Impl>())
{
}

SoundOutput::~SoundOutput()
{
    // The sink's parent is the application, so without this the sound would outlast its
    // SoundOutput.
    stop();
}

bool SoundOutput::playing() const
{
    return !d->sink.isNull();
}

void SoundOutput::stop()
{
    if (QAudioSink* sink = d->sink.data()) {
        // Cleared first, so playing() is false at once although the sink is destroyed later.
        d->sink.clear();
        sink->stop();
        sink->deleteLater();
    }
}

void SoundOutput::play(const QByteArray& image)
{
    // Comes before the checks, so an unreadable image silences the old sound as well.
    stop();
    const std::optional<WaveFormat> wave = parse(image);
    if (!wave || QMediaDevices::audioOutputs().isEmpty()) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    const QAudioFormat format = audioFormat(*wave);
    if (device.isNull() || !device.isFormatSupported(format)) return;

    auto* sink = new QAudioSink(device, format, QCoreApplication::instance());
    // The buffer is the sink's child, so the samples live exactly as long as the sink reading
    // them.
    auto* samples = new QBuffer(sink);
    samples->setData(image.mid(wave->dataOffset, wave->dataSize));
    samples->open(QIODevice::ReadOnly);
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
        // Played to the end, or the device went away: let the output go.
        if (state == QAudio::IdleState || sink->error() != QAudio::NoError) sink->deleteLater();
    });
    sink->start(samples);
    if (sink->error() != QAudio::NoError) {
        delete sink;
        return;
    }
    // Stored only after a successful start, so a failed output does not count as playing.
    d->sink = sink;
}
