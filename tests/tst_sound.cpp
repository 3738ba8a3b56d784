// Reading RIFF WAVE images, playing them without a device, and the wave list.
#include "FakeEnvironment.h"
#include "platform/system/SoundOutput.h"
#include "platform/system/WaveList.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QtEndian>
#include <QtTest>

namespace {

QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}
QByteArray le32(qint64 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(quint32(v), b.data());
    return b;
}

QByteArray chunk(const QByteArray& id, const QByteArray& body, qint64 statedSize = -1)
{
    QByteArray c = id + le32(statedSize < 0 ? body.size() : statedSize) + body;
    if (body.size() % 2) c += '\0';
    return c;
}

QByteArray fmtBody(int tag, int channels, int rate, int bits, int blockAlign = -1)
{
    const int frame = blockAlign < 0 ? channels * bits / 8 : blockAlign;
    return le16(tag) + le16(channels) + le32(rate) + le32(qint64(rate) * frame) + le16(frame)
        + le16(bits);
}

QByteArray riff(const QByteArray& chunks)
{
    return "RIFF" + le32(4 + chunks.size()) + "WAVE" + chunks;
}

QByteArray pcm16Stereo(int frames)
{
    return riff(
        chunk("fmt ", fmtBody(1, 2, 22050, 16)) + chunk("data", QByteArray(frames * 4, '\1')));
}

} // namespace

Q_DECLARE_METATYPE(std::optional<WaveFormat>)

class TestSound : public QObject {
    Q_OBJECT
private slots:
    void accepted_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("isFloat");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("size");

        QTest::newRow("plain") << pcm16Stereo(10) << 2 << 16 << false << qint64(44) << qint64(40);
        const QByteArray fmt8 = chunk("fmt ", fmtBody(1, 1, 11025, 8));
        QTest::newRow("odd list chunk before the data is padded")
            << riff(fmt8 + chunk("LIST", "abc") + chunk("data", "12345")) << 1 << 8 << false
            << qint64(36 + 12 + 8) << qint64(5);
        QTest::newRow("data cut short by the end plays what is there")
            << riff(fmt8 + chunk("data", "1234", 1000)) << 1 << 8 << false << qint64(44)
            << qint64(4);
        QTest::newRow("partial last frame left out")
            << riff(chunk("fmt ", fmtBody(1, 2, 22050, 16)) + chunk("data", "1234567")) << 2 << 16
            << false << qint64(44) << qint64(4);
        QTest::newRow("bytes after the RIFF end ignored")
            << pcm16Stereo(2) + "junkjunk" << 2 << 16 << false << qint64(44) << qint64(8);
        QTest::newRow("float") << riff(
            chunk("fmt ", fmtBody(3, 1, 48000, 32)) + chunk("data", QByteArray(8, '\0')))
                               << 1 << 32 << true << qint64(44) << qint64(8);
        QByteArray ext = fmtBody(0xFFFE, 1, 44100, 16) + le16(22) + le16(16) + le32(4) + le16(1)
            + QByteArray(14, '\0');
        QTest::newRow("extensible PCM") << riff(chunk("fmt ", ext) + chunk("data", "1234")) << 1
                                        << 16 << false << qint64(12 + 8 + 40 + 8) << qint64(4);
    }

    void accepted()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, channels);
        QFETCH(int, bits);
        QFETCH(bool, isFloat);
        QFETCH(qint64, offset);
        QFETCH(qint64, size);
        const std::optional<WaveFormat> w = SoundOutput::parse(image);
        QVERIFY(w);
        QCOMPARE(w->channels, channels);
        QCOMPARE(w->bitsPerSample, bits);
        QCOMPARE(w->isFloat, isFloat);
        QCOMPARE(w->dataOffset, offset);
        QCOMPARE(w->dataSize, size);
        QVERIFY(w->dataOffset + w->dataSize <= image.size());
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("image");
        const QByteArray fmt = chunk("fmt ", fmtBody(1, 1, 11025, 8));
        const QByteArray data = chunk("data", "1234");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("RIFF only") << QByteArray("RIFF");
        QTest::newRow("not WAVE") << QByteArray(
            "RIFF" + le32(4 + fmt.size() + data.size()) + "AVI " + fmt + data);
        QTest::newRow("not RIFF") << QByteArray("RIFX" + riff(fmt + data).mid(4));
        QTest::newRow("no format") << riff(data);
        QTest::newRow("data before format") << riff(data + fmt);
        QTest::newRow("no data") << riff(fmt);
        QTest::newRow("empty data") << riff(fmt + chunk("data", ""));
        QTest::newRow("less than a frame")
            << riff(chunk("fmt ", fmtBody(1, 2, 22050, 16)) + chunk("data", "123"));
        QTest::newRow("format too short")
            << riff(chunk("fmt ", fmtBody(1, 1, 11025, 8).left(14)) + data);
        QTest::newRow("format past the end")
            << riff(chunk("fmt ", fmtBody(1, 1, 11025, 8)).left(20));
        QTest::newRow("compressed") << riff(chunk("fmt ", fmtBody(2, 1, 11025, 4, 256)) + data);
        QTest::newRow("24 bits") << riff(chunk("fmt ", fmtBody(1, 1, 11025, 24)) + data);
        QTest::newRow("no channels") << riff(chunk("fmt ", fmtBody(1, 0, 11025, 8, 1)) + data);
        QTest::newRow("no rate") << riff(chunk("fmt ", fmtBody(1, 1, 0, 8)) + data);
        QTest::newRow("block align wrong")
            << riff(chunk("fmt ", fmtBody(1, 2, 22050, 16, 3)) + data);
        QTest::newRow("huge chunk size skips past the end")
            << riff(fmt + chunk("LIST", "ab", 0xFFFFFFF0) + data);
    }

    void malformed()
    {
        QFETCH(QByteArray, image);
        QVERIFY(!SoundOutput::parse(image));
    }

    // Offscreen there is no output device: nothing is created and nothing crashes, whatever
    // is played, one cue after another.
    void silentWithoutDevice()
    {
        if (!QMediaDevices::audioOutputs().isEmpty()) QSKIP("this machine has an audio output");
        SoundOutput out;
        out.play(pcm16Stereo(2000));
        QVERIFY(!out.playing());
        out.play(QByteArray());
        out.play("RIFF");
        out.play(pcm16Stereo(10));
        QVERIFY(!out.playing());
        QTest::qWait(20);
    }

    // With a device: a new cue replaces the one playing, an unreadable one just stops it.
    void newCueCutsOff()
    {
        if (QMediaDevices::audioOutputs().isEmpty()) QSKIP("no audio output here");
        SoundOutput out;
        out.play(pcm16Stereo(22050));
        QVERIFY(out.playing());
        out.play(pcm16Stereo(22050));
        QVERIFY(out.playing());
        out.play(QByteArray());
        QVERIFY(!out.playing());
    }

    void waveListPlaysByPosition()
    {
        FakeEnvironment env;
        WaveList list(env);
        const QByteArray a = pcm16Stereo(1), b = pcm16Stereo(2), c = pcm16Stereo(3);
        list.add(a);
        list.add(b);
        list.add(QByteArray()); // an empty item plays nothing
        list.add(c);
        QCOMPARE(list.count(), 4);
        QCOMPARE(list.item(1), b);
        list.play(1);
        list.play(0);
        list.play(2);
        list.play(-1);
        list.play(4);
        list.play(3);
        QCOMPARE(env.playedWaves, (QList<QByteArray> { b, a, c }));
    }
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
