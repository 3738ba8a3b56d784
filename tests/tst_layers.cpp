// The layers include one way: app -> controls -> platform (widgets -> paint -> system) -> base,
// and core, beside the platform, knows only base. A stray include fails here, not in review.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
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

// The room of a header a file includes: a quoted name is looked for beside the file first, as
// the compiler does, then (like a bracketed one) from the source folder.
QString roomOfInclude(const QString& src, const QString& file, bool quoted, const QString& name)
{
    const QString beside = QDir::cleanPath(QFileInfo(file).path() + QLatin1Char('/') + name);
    if (quoted && QFileInfo::exists(src + QLatin1Char('/') + beside)) return roomOf(beside);
    return roomOf(name);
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
    void includeFound_data();
    void includeFound();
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

// However an include is written, it counts against the folder of the header it finds.
void TestLayers::includeFound_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("quoted");
    QTest::addColumn<QString>("include");
    QTest::addColumn<bool>("ok");
    QTest::newRow("beside") << "platform/paint/Frame3D.cpp" << true << "Frame3D.h" << true;
    QTest::newRow("up and across")
        << "platform/paint/Frame3D.cpp" << true << "../widgets/Memo.h" << false;
    QTest::newRow("bracketed") << "platform/paint/Frame3D.cpp" << false << "platform/widgets/Memo.h"
                               << false;
    QTest::newRow("core up to the platform")
        << "app/core/NoteFiles.cpp" << true << "../../platform/system/AnsiText.h" << false;
    QTest::newRow("app down to controls")
        << "app/Unitvesk.cpp" << true << "../controls/ColorButton.h" << true;
    QTest::newRow("Qt") << "platform/paint/Frame3D.cpp" << false << "QWidget" << true;
}

void TestLayers::includeFound()
{
    QFETCH(QString, file);
    QFETCH(bool, quoted);
    QFETCH(QString, include);
    QFETCH(bool, ok);
    const QString to = roomOfInclude(QStringLiteral(SCRIVLET_SOURCE_DIR), file, quoted, include);
    QCOMPARE(to.isEmpty() || allowed(roomOf(file), to), ok);
}

void TestLayers::sourcesFollowTheRule()
{
    const QString src = QStringLiteral(SCRIVLET_SOURCE_DIR);
    // Quoted or bracketed: the source folder is on the include path either way.
    const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*([\"<])([^\">]+)[\">]"));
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
            const QString included = m.captured(2);
            const QString to
                = roomOfInclude(src, rel, m.captured(1) == QLatin1String("\""), included);
            if (to.isEmpty()) continue; // Qt, the system, or a generated file
            if (!allowed(from, to))
                broken << QStringLiteral("%1:%2 includes %3").arg(rel).arg(lineNo).arg(included);
        }
    }
    QVERIFY2(files > 50, "the source folder was not found");
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

QTEST_APPLESS_MAIN(TestLayers)
#include "tst_layers.moc"
