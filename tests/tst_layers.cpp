// The layers include one way: app -> controls -> platform (widgets -> paint -> system) -> base,
// and core, beside the platform, knows only base. A stray include fails here, not in review.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// The folder a source file or an included path belongs to, as the rule sees it.
QString roomOf(const QString& path)
{
    static const char* const rooms[] = { "app/core/", "app/", "controls/", "platform/system/",
        "platform/paint/", "platform/widgets/", "base/" };
    for (const char* r : rooms)
        if (path.startsWith(QLatin1String(r))) return QLatin1String(r);
    return QString();
}

// Whether a file of room `from` may include a header of room `to`.
bool allowed(const QString& from, const QString& to)
{
    static const QHash<QString, QStringList> may = {
        { "base/", { "base/" } },
        { "platform/system/", { "base/", "platform/system/" } },
        { "platform/paint/", { "base/", "platform/system/", "platform/paint/" } },
        { "platform/widgets/",
            { "base/", "platform/system/", "platform/paint/", "platform/widgets/" } },
        { "controls/",
            { "base/", "platform/system/", "platform/paint/", "platform/widgets/", "controls/" } },
        { "app/core/", { "base/", "app/core/" } },
        { "app/",
            { "base/", "platform/system/", "platform/paint/", "platform/widgets/", "controls/",
                "app/core/", "app/" } },
    };
    return may.value(from).contains(to);
}

} // namespace

class TestLayers : public QObject {
    Q_OBJECT

private slots:
    void rule_data();
    void rule();
    void sourcesFollowTheRule();
};

void TestLayers::rule_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("include");
    QTest::addColumn<bool>("ok");
    QTest::newRow("widgets uses paint") << "platform/widgets/Memo.cpp"
                                        << "platform/paint/Color.h" << true;
    QTest::newRow("paint uses widgets") << "platform/paint/Frame3D.cpp"
                                        << "platform/widgets/Memo.h" << false;
    QTest::newRow("system uses paint") << "platform/system/Fonts.cpp"
                                       << "platform/paint/Raster.h" << false;
    QTest::newRow("core uses platform") << "app/core/NoteFiles.cpp"
                                        << "platform/system/AnsiText.h" << false;
    QTest::newRow("core uses base") << "app/core/NoteFiles.cpp"
                                    << "base/Failure.h" << true;
    QTest::newRow("platform uses core") << "platform/system/Environment.cpp"
                                        << "app/core/NoteFiles.h" << false;
    QTest::newRow("platform uses controls") << "platform/widgets/Memo.cpp"
                                            << "controls/NewPanel.h" << false;
    QTest::newRow("controls uses app") << "controls/NewPanel.cpp"
                                       << "app/Unitvesk.h" << false;
    QTest::newRow("app uses everything") << "app/Unitvesk.cpp"
                                         << "controls/ColorButton.h" << true;
    QTest::newRow("base uses platform") << "base/Failure.h"
                                        << "platform/system/Environment.h" << false;
}

void TestLayers::rule()
{
    QFETCH(QString, file);
    QFETCH(QString, include);
    QFETCH(bool, ok);
    QCOMPARE(allowed(roomOf(file), roomOf(include)), ok);
}

void TestLayers::sourcesFollowTheRule()
{
    const QString src = QStringLiteral(SCRIVLET_SOURCE_DIR);
    const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    QStringList broken;
    int files = 0;
    QDirIterator it(src, { "*.h", "*.cpp" }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = path.mid(src.size() + 1);
        const QString from = roomOf(rel);
        if (from.isEmpty()) continue;
        ++files;
        QFile f(path);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
        int lineNo = 0;
        while (!f.atEnd()) {
            const QString line = QString::fromUtf8(f.readLine());
            ++lineNo;
            const auto m = include.match(line);
            if (!m.hasMatch()) continue;
            const QString to = roomOf(m.captured(1));
            if (to.isEmpty()) continue; // a header beside the file, or generated
            if (!allowed(from, to))
                broken
                    << QStringLiteral("%1:%2 includes %3").arg(rel).arg(lineNo).arg(m.captured(1));
        }
    }
    QVERIFY2(files > 50, "the source folder was not found");
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

QTEST_APPLESS_MAIN(TestLayers)
#include "tst_layers.moc"
