// The stored sounds and the credits picture, as the application links them.
#include "platform/system/SoundOutput.h"

#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

namespace {

// Checks the linked sounds and picture byte by byte at fixed header offsets, then hands the same
// data to the program's wave parser or Qt's image reader, so the stored files and the code that
// reads them must agree. A resource that cannot be opened comes back as an empty array, which the
// size checks in cues and creditsPicture turn into a failure before a field is read. One table of
// cues feeds both the header test and the loudness test.
QByteArray resource(const QString& name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

int u16(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
// Returned as qint64 so that the whole unsigned 32-bit range fits. Like u16 it checks no bounds,
// so the caller must know that the bytes are there.
qint64 u32(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// One sample of the first channel at a frame, centred on zero, as a fraction of full scale.
double sampleAt(const QByteArray& b, int bits, int frameBytes, qint64 frame)
{
    // Samples start after the 44 header bytes, and the first channel leads each frame: with 4-byte
    // frames, frame 1 is at byte 48.
    const char* p = b.constData() + 44 + frame * frameBytes;
    // 8-bit samples are unsigned around 128, so 128 gives 0 and 0 gives -1. 16-bit ones are signed
    // already.
    if (bits == 8) return (int(static_cast<unsigned char>(*p)) - 128) / 128.0;
    return qFromLittleEndian<qint16>(p) / 32768.0;
}

} // namespace

class TestResources : public QObject {
    Q_OBJECT
private slots:
    // Registers the compiled-in resources before the first test opens a ":/" path.
    void initTestCase() { Q_INIT_RESOURCE(resources); }

    void cues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("dataBytes");
        QTest::newRow("cue 0") << ":/cue0.wav" << 2 << 22050 << 16 << 24000;
        QTest::newRow("cue 1") << ":/cue1.wav" << 1 << 11025 << 8 << 5480;
        QTest::newRow("cue 2") << ":/cue2.wav" << 1 << 22050 << 8 << 27558;
    }

    // The exact header a RIFF WAVE of PCM has, read field by field.
    void cues()
    {
        QFETCH(QString, name);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(int, bits);
        QFETCH(int, dataBytes);
        const QByteArray b = resource(name);
        QCOMPARE(b.size(), 44 + dataBytes);
        QCOMPARE(b.left(4), QByteArray("RIFF"));
        // The RIFF size leaves out its own first 8 bytes: cue 0 has 24044 bytes and stores 24036.
        QCOMPARE(u32(b, 4), qint64(b.size() - 8));
        QCOMPARE(b.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32(b, 16), 16);
        QCOMPARE(u16(b, 20), 1); // PCM
        QCOMPARE(u16(b, 22), channels);
        QCOMPARE(u32(b, 24), qint64(rate));
        // Bytes for one sample of every channel: cue 0 has 2 * 16 / 8 = 4, which makes 88200 bytes
        // a second.
        const int frame = channels * bits / 8;
        QCOMPARE(u32(b, 28), qint64(rate) * frame);
        QCOMPARE(u16(b, 32), frame);
        QCOMPARE(u16(b, 34), bits);
        QCOMPARE(b.mid(36, 4), QByteArray("data"));
        QCOMPARE(u32(b, 40), qint64(dataBytes));

        const std::optional<WaveFormat> w = SoundOutput::parse(b);
        QVERIFY(w);
        QCOMPARE(w->channels, channels);
        QCOMPARE(w->sampleRate, rate);
        QCOMPARE(w->bitsPerSample, bits);
        QCOMPARE(w->dataOffset, 44);
        QCOMPARE(w->dataSize, dataBytes);
    }

    // Audible, and starting and ending at silence, so the cue does not click.
    void cuesAreSoftEdged()
    {
        QFETCH(QString, name);
        QFETCH(int, channels);
        QFETCH(int, bits);
        QFETCH(int, dataBytes);
        const QByteArray b = resource(name);
        const int frame = channels * bits / 8;
        const qint64 frames = dataBytes / frame;
        double peak = 0;
        for (qint64 i = 0; i < frames; ++i)
            peak = std::max(peak, std::abs(sampleAt(b, bits, frame, i)));
        // The lower bound catches a silent or faint cue, the upper one a cue that comes near full
        // scale.
        QVERIFY2(peak > 0.3 && peak < 0.8, qPrintable(QString::number(peak)));
        QVERIFY(std::abs(sampleAt(b, bits, frame, 0)) < 0.02);
        QVERIFY(std::abs(sampleAt(b, bits, frame, frames - 1)) < 0.02);
    }
    // Qt Test finds a test's rows by the "_data" name, so this slot is what lets the table serve
    // twice.
    void cuesAreSoftEdged_data() { cues_data(); }

    void creditsPicture()
    {
        const QByteArray b = resource(QStringLiteral(":/credits.bmp"));
        QVERIFY(b.size() > 54);
        QCOMPARE(b.left(2), QByteArray("BM"));
        QCOMPARE(u32(b, 18), 588);
        // The height is read unsigned, so a picture stored top-down, with a negative height, would
        // fail here.
        QCOMPARE(u32(b, 22), 413);
        QCOMPARE(u16(b, 28), 24); // bits per pixel in the file header
        QCOMPARE(u32(b, 30), 0); // uncompressed
        QImage image(QStringLiteral(":/credits.bmp"));
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(588, 413));
    }
};

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
