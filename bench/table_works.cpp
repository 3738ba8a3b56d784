// table_works: the in-process rows of the benchmark table (scripts/bench.sh runs it). Each work
// drives the real window, as the user's presses do, beside its anchor, in interleaved rounds:
//
//   table_works generate DIR           the files the start-up and exit rows read
//   table_works WORK [--rounds N] [--budget S]
//       sort       the "Sor&t" press on 1,000,000 lines / GNU sort -f on the same lines
//       find       find-next over 50 MiB, hit at the end / QString::indexOf on the same text
//       wrap       the wrap toggle with one 1 MB line without spaces
//       listpage   showing a list page that holds such a line
//       longline   opening a 20 MB file that is one line, a find at its end, a key typed there
//       keystroke  a keystroke at the end of a 10 MiB list / the same in the bare window
//
// Each round prints "round N key value ..." (times in ms, memory in MiB). No new round starts
// once the budget (seconds) is spent, so that a work that stalls still reports one round.
#include "BareWindow.h"
#include "NoteText.h"
#include "WindowFixture.h"
#include "controls/ColorButton.h"
#include "platform/system/AnsiText.h"
#include "platform/system/LineOrder.h"
#include "platform/widgets/FindDialog.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/PageControl.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace {

// ---- data ---------------------------------------------------------------------------------

// Lines to sort: one to twelve words, mixed case, accents, now and then an empty line or a copy
// of an earlier line.
QList<QByteArray> sortLines(int count)
{
    std::mt19937 rng(1000003);
    std::uniform_int_distribution<int> word(0, kNoteWordCount - 1), words(1, 12), percent(0, 99);
    QList<QByteArray> lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int p = percent(rng);
        if (p == 0) {
            lines << QByteArray();
        } else if (p < 4 && !lines.isEmpty()) {
            lines << lines[std::uniform_int_distribution<int>(0, int(lines.size()) - 1)(rng)];
        } else {
            QByteArray l;
            for (int n = words(rng), w = 0; w < n; ++w) {
                if (w) l += ' ';
                QByteArray t = kNoteWords[word(rng)];
                if (percent(rng) < 10) t = t.toUpper();
                l += t;
            }
            lines << l;
        }
    }
    return lines;
}

// A line with no break opportunity: letters only.
QByteArray unbrokenLine(qsizetype size)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> letter(0, 25);
    QByteArray line(size, Qt::Uninitialized);
    for (char& c : line)
        c = char('a' + letter(rng));
    return line;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The program folders of the start-up and exit rows: three lists of 0, 1 and 10 MiB, the
// phrase file and the settings (no password, so the pages open), and the bare window's file
// with the first list's text.
int generate(const QString& dir)
{
    const struct {
        const char* name;
        qsizetype size;
    } sizes[] = { { "0", 0 }, { "1", 1 << 20 }, { "10", 10 << 20 } };
    bool ok = writeFile(dir + "/config/Scrivlet/INDUC.PVK", NoteFiles::InvertText("14\r\n"));
    for (const auto& s : sizes) {
        const QString prog = dir + "/scrivlet-" + s.name;
        for (int i = 0; i < 3; ++i) {
            const QByteArray text = noteText(s.size, 11 + i);
            ok = ok
                && writeFile(
                    prog + QStringLiteral("/VS%1.QZT").arg(i + 1), NoteFiles::InvertText(text));
            if (i == 0)
                ok = ok
                    && writeFile(dir + "/bare-" + s.name + ".txt", Ansi::toUnicode(text).toUtf8());
        }
        ok = ok && writeFile(prog + "/conf.qzt", "meeting\r\ncall Alice\r\n");
    }
    return ok ? 0 : 1;
}

// ---- measuring ----------------------------------------------------------------------------

// Lets the window finish what the last step posted: layout, paint, flush.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

double msSince(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

double timed(const std::function<void()>& work)
{
    QElapsedTimer t;
    t.start();
    work();
    settle();
    return msSince(t);
}

double statusMiB(const char* field)
{
    QFile f("/proc/self/status");
    f.open(QIODevice::ReadOnly);
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ')[0].toDouble() / 1024;
    return -1;
}

// The peak (VmHWM) starts again from what is resident now.
void resetPeak()
{
    QFile f("/proc/self/clear_refs");
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

struct Rounds {
    int rounds = 5;
    double budgetS = 60;

    void run(const std::function<QString(int)>& round) const
    {
        QElapsedTimer t;
        t.start();
        for (int i = 1; i <= rounds; ++i) {
            const QString figures = round(i);
            std::printf("round %d %s\n", i, qPrintable(figures));
            std::fflush(stdout);
            if (t.elapsed() > budgetS * 1000) break;
        }
    }
};

QString fig(const char* key, double v)
{
    return QStringLiteral("%1 %2 ").arg(QLatin1String(key)).arg(v, 0, 'f', 3);
}

struct PaintCount : QObject {
    explicit PaintCount(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        n += e->type() == QEvent::Paint;
        return false;
    }
    int n = 0;
};

// Runs the event loop until the widget has painted `paints` times in all (at most a minute).
bool untilPainted(const PaintCount& count, int paints)
{
    QElapsedTimer t;
    t.start();
    while (count.n < paints && t.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return count.n >= paints;
}

// How many screen lines the editor's first line is laid out in (0: not laid out).
int screenLines(const Memo* memo)
{
    return memo->document()->firstBlock().layout()->lineCount();
}

// The window on its own program folder, shown, on "Configure" with the lists given.
struct Window {
    explicit Window(const QByteArray& list1 = "one", const QByteArray& list23 = "two")
    {
        f.putList(0, list1);
        f.putList(1, list23);
        f.putList(2, list23);
        f.putSettingsText("14\r\n");
        f.env.putFile(QStringLiteral("conf.qzt"), QByteArray());
        w = f.start();
        settle();
    }
    void toConfigure()
    {
        w->Pager->setPageIndex(3);
        w->PagerChange();
        settle();
    }
    WindowFixture f;
    Tmainvesk* w = nullptr;
};

// ---- the works ----------------------------------------------------------------------------

// The sort's ordering step on its own: collation keys and the merge of sorted runs.
void order(const QStringList& lines)
{
    std::vector<QStringView> views(lines.begin(), lines.end());
    const std::vector<std::uint32_t> positions = LineOrder::sorted(views, QLocale());
    if (positions.size() != views.size()) std::printf("error the ordering lost lines\n");
}

int sortWork(const Rounds& r)
{
    const int count = 1000000;
    QByteArray text;
    for (const QByteArray& l : sortLines(count))
        text += l + "\r\n";
    text.chop(2);
    QTemporaryDir dir;
    const QString utf8 = dir.filePath("lines.txt");
    writeFile(utf8,
        Ansi::toUnicode(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).toUtf8() + '\n');
    std::printf("info lines %d bytes %lld locale %s threads %d\n", count, qlonglong(text.size()),
        qPrintable(QLocale().name()), QThread::idealThreadCount());

    Window win;
    win.toConfigure();
    BareWindow bare;
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare)) std::printf("error the bare window was not shown\n");
    r.run([&](int round) {
        QString out;
        // GNU sort, as a user would run it, in this process's locale.
        QProcess sort;
        QElapsedTimer t;
        t.start();
        sort.start(QStringLiteral("sort"),
            { QStringLiteral("-f"),
                QStringLiteral("--parallel=%1").arg(QThread::idealThreadCount()),
                QStringLiteral("-o"), dir.filePath("sorted.txt"), utf8 });
        sort.waitForFinished(-1);
        out += fig("gnusort_ms", msSince(t));

        win.w->Mem->setText(text);
        win.w->Mem->setSelection(0, 0);
        win.w->sorter->setEnabled(true);
        settle();
        const double before = statusMiB("VmRSS:");
        resetPeak();
        out += fig("press_ms", timed([&] { win.w->sorterClick(); }));
        // What a later round finds resident is what the first left behind: the first round's
        // figures are the press's own.
        if (round == 1) out += fig("rss_before_mib", before) + fig("hwm_mib", statusMiB("VmHWM:"));
        const QByteArray sortedText = win.w->Mem->text();

        // The ordering alone, on the same lines as the press reads them.
        QStringList shown;
        for (const QByteArray& l : NoteFiles::splitLines(text))
            shown << Ansi::toUnicode(l);
        out += fig("ordering_ms", timed([&] { order(shown); }));
        shown = QStringList();

        // Putting that much text into the workspace, and the bare window's setPlainText of it.
        out += fig("settext_ms", timed([&] { win.w->Mem->setText(sortedText); }));
        const QString sortedString = Ansi::toUnicode(sortedText);
        out += fig("plain_settext_ms", timed([&] { bare.edit->setPlainText(sortedString); }));
        bare.edit->clear();
        win.w->Mem->setText(QByteArray());
        settle();
        return out;
    });
    return 0;
}

int findWork(const Rounds& r)
{
    const QByteArray needle = "Zebrafinch 2031";
    const QByteArray text = noteText(50 << 20, 5) + ' ' + needle;
    Window win;
    win.toConfigure();
    win.w->Mem->setText(text);
    win.w->SearcherClick();
    win.w->FindDialog1->setFindText(QString::fromLatin1(needle));
    settle();
    const QString haystack = Memo::toDocument(text);
    const QString what = QString::fromLatin1(needle);
    r.run([&](int) {
        QString out;
        win.w->Mem->setSelection(0, 0);
        settle();
        out += fig("press_ms", timed([&] { win.w->FindDialog1Find(); }));
        if (win.w->Mem->selStart() != text.size() - needle.size())
            return QStringLiteral("error the hit was not selected");
        qsizetype at = -1;
        out += fig("indexof_ms", timed([&] { at = haystack.indexOf(what); }));
        if (at < 0) return QStringLiteral("error indexOf found nothing");
        return out;
    });
    return 0;
}

// Each press is timed until the workspace has painted after it.
int wrapWork(const Rounds& r)
{
    Window win;
    win.toConfigure();
    win.w->Mem->setText(unbrokenLine(1000000));
    settle();
    PaintCount paints(win.w->Mem->viewport());
    r.run([&](int) {
        QString out;
        for (const char* key : { "on_ms", "off_ms" }) {
            const int before = paints.n;
            QElapsedTimer t;
            t.start();
            win.w->WrapClick();
            if (!untilPainted(paints, before + 1))
                return QStringLiteral("error the workspace did not paint");
            out += fig(key, msSince(t));
            if (key[1] == 'n') out += fig("on_screen_lines", screenLines(win.w->Mem));
        }
        return out;
    });
    return 0;
}

// The start until the list is in its editor (its fill lays it out), then showing its page, timed
// until the list has painted.
int listPageWork(const Rounds& r)
{
    const QByteArray line = unbrokenLine(1000000);
    r.run([&](int) {
        QElapsedTimer t;
        t.start();
        Window win(line);
        while (win.w->ListLMD->filling() && t.elapsed() < 120000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        settle();
        const QString start = fig("start_ms", msSince(t));
        PaintCount paints(win.w->ListLMD->viewport());
        t.start();
        win.w->Pager->setPageIndex(0);
        win.w->PagerChange();
        if (!untilPainted(paints, 1)) return QStringLiteral("error the list did not paint");
        const double ms = msSince(t);
        return start + fig("show_ms", ms) + fig("screen_lines", screenLines(win.w->ListLMD));
    });
    return 0;
}

// Rows of the editor's viewport, as the screen shows it, that are nearly all black: a line too
// wide to be drawn comes out as a black band or as glyphs piled on one another.
int blackRows(QWidget* viewport)
{
    const QPoint at = viewport->mapTo(viewport->window(), QPoint(0, 0));
    const QImage img = viewport->screen()
                           ->grabWindow(viewport->window()->winId(), at.x(), at.y(),
                               viewport->width(), viewport->height())
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
    int rows = 0;
    for (int y = 0; y < img.height(); ++y) {
        const auto* px = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        int dark = 0;
        for (int x = 0; x < img.width(); ++x)
            dark += qGray(px[x]) < 40;
        rows += dark > img.width() * 9 / 10;
    }
    return rows;
}

int longLineWork(const Rounds& r)
{
    const QByteArray needle = "Zebrafinch 2031";
    QByteArray text = noteText(20000000 - needle.size() - 1, 9).replace("\r\n", "  ");
    text += ' ' + needle;
    QTemporaryDir dir;
    const QString path = dir.filePath("oneline.txt");
    writeFile(path, text);
    Window win;
    win.toConfigure();
    PaintCount paints(win.w->Mem->viewport());
    r.run([&](int) {
        QString out;
        win.f.env.nextPick = path;
        // Until the workspace has painted the text.
        const int before = paints.n;
        QElapsedTimer t;
        t.start();
        win.w->openerClick();
        if (!untilPainted(paints, before + 1))
            return QStringLiteral("error the workspace did not paint");
        out += fig("open_ms", msSince(t));
        if (win.w->Mem->text().size() != text.size())
            return QStringLiteral("error the file did not load (%1 boxes)")
                .arg(win.f.env.boxes.size());
        out += fig("black_rows", blackRows(win.w->Mem->viewport()));
        win.w->SearcherClick();
        win.w->FindDialog1->setFindText(QString::fromLatin1(needle));
        out += fig("find_ms", timed([&] { win.w->FindDialog1Find(); }));
        const QRect caret = win.w->Mem->cursorRect();
        out += fig("hit_in_view", win.w->Mem->viewport()->rect().contains(caret.center()) ? 1 : 0);
        win.w->FindDialog1->hide();
        // A key typed over the hit, until the workspace has painted it: the line is laid out
        // again.
        const int typedFrom = paints.n;
        t.start();
        QTest::keyClick(win.w->Mem, Qt::Key_X, Qt::NoModifier);
        if (!untilPainted(paints, typedFrom + 1))
            return QStringLiteral("error the key went unpainted");
        out += fig("key_ms", msSince(t));
        win.w->Mem->setText(QByteArray());
        settle();
        return out;
    });
    return 0;
}

int keystrokeWork(const Rounds& r)
{
    const QByteArray text = noteText(10 << 20, 11);
    Window win(text);
    // To List1 as the user would step there.
    for (int i = 0; i < 4; ++i)
        win.w->backtabClick();
    NoteEditor* list = win.w->ListLMD;
    list->setFocus();
    list->moveCursor(QTextCursor::End);
    settle();
    BareWindow bare(Ansi::toUnicode(text));
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare)) std::printf("error the bare window was not shown\n");
    bare.edit->setFocus();
    bare.edit->moveCursor(QTextCursor::End);
    settle();
    const auto median = [](QList<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    PaintCount paints(list->viewport()), barePaints(bare.edit->viewport());
    r.run([&](int round) {
        QList<double> ours, theirs;
        for (int i = 0; i < 21; ++i) {
            ours << timed([&] { QTest::keyClick(list, Qt::Key_X, Qt::NoModifier); });
            theirs << timed([&] { QTest::keyClick(bare.edit, Qt::Key_X, Qt::NoModifier); });
        }
        if (paints.n < round * 21 || barePaints.n < round * 21)
            return QStringLiteral("error a keystroke went unpainted");
        return fig("key_ms", median(ours)) + fig("bare_key_ms", median(theirs));
    });
    if (!list->text().endsWith("xxx")) std::printf("error the keys did not reach the list\n");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("generate")) return generate(args[2]);
    Rounds r;
    for (int i = 2; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--rounds")) r.rounds = args[i + 1].toInt();
        if (args[i] == QLatin1String("--budget")) r.budgetS = args[i + 1].toDouble();
    }
    const QString work = args.value(1);
    if (work == QLatin1String("sort")) return sortWork(r);
    if (work == QLatin1String("find")) return findWork(r);
    if (work == QLatin1String("wrap")) return wrapWork(r);
    if (work == QLatin1String("listpage")) return listPageWork(r);
    if (work == QLatin1String("longline")) return longLineWork(r);
    if (work == QLatin1String("keystroke")) return keystrokeWork(r);
    std::fprintf(stderr,
        "usage: table_works generate DIR | sort|find|wrap|listpage|longline|keystroke "
        "[--rounds N] [--budget S]\n");
    return 2;
}
