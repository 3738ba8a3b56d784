// A 10 MB note list through the whole road: decode the file's bytes, fill a note editor, read
// its text back, encode, and write the file.
#include "platform/widgets/Memo.h"

#include <QApplication>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <random>

namespace {

// Times each stage of a note list's way between file and editor, then all of them together. One
// generated text is shared by the benchmarks, and complementing it gives the file's bytes. Set-up
// is done before each timing loop, and the byte counts reported let the stages be compared as
// rates. The application object must exist before the benchmarks run, since some create a widget.
constexpr qsizetype kListSize = 10 * 1024 * 1024;

// Lines of ordinary notes, with every byte value sprinkled in (lone CR and LF, NUL, 0xA0,
// 0xFF among them) and now and then a line long enough to wrap.
QByteArray realisticList()
{
    // Built on the first call only; later calls share the same bytes, so the benchmarks work on
    // identical text.
    static const QByteArray list = [] {
        // "\x80" stands apart from "20" because a hex escape takes in every hex digit after it.
        const char* words[] = { "meeting", "call", "Tuesday", "5", "March", "2024", "14:07:45",
            "remember", "the", "invoice", "for", "caf\xE9", "na\xEFve",
            "\x80"
            "20",
            "note", "phone", "Anna", "buy", "milk", "and", "bread", "\x93quoted\x94", "done", "-" };
        std::mt19937 rng(20240305);
        std::uniform_int_distribution<int> word(0, std::size(words) - 1);
        std::uniform_int_distribution<int> lineWords(1, 14);
        std::uniform_int_distribution<int> anyByte(0, 255);
        std::uniform_int_distribution<int> percent(0, 99);
        QByteArray b;
        b.reserve(kListSize + 1024);
        while (b.size() < kListSize) {
            // Draws 0 to 2 out of 0 to 99, about 3% of the lines, give 120 words; the others get 1
            // to 14.
            const int n = percent(rng) < 3 ? 120 : lineWords(rng);
            for (int i = 0; i < n; ++i) {
                if (i) b += ' ';
                b += words[word(rng)];
                if (percent(rng) < 2) b += char(anyByte(rng));
            }
            b += "\r\n";
        }
        // The last line usually runs past the size; the cut may leave it unfinished, even with a
        // CR but no LF.
        b.truncate(kListSize);
        return b;
    }();
    return list;
}

// The file's encoding: every byte complemented, its own inverse.
QByteArray complemented(const QByteArray& in)
{
    QByteArray out(in.size(), Qt::Uninitialized);
    const char* s = in.constData();
    char* d = out.data();
    // ~ yields an int, and the cast keeps its low byte: 0x41 becomes 0xBE, and 0xBE becomes 0x41
    // again.
    for (qsizetype i = 0; i < in.size(); ++i)
        d[i] = char(~s[i]);
    return out;
}

void BM_Decode(benchmark::State& state)
{
    const QByteArray file = complemented(realisticList());
    for (auto _ : state)
        benchmark::DoNotOptimize(complemented(file));
    state.SetBytesProcessed(state.iterations() * file.size());
}

void BM_SetText(benchmark::State& state)
{
    const QByteArray text = realisticList();
    NoteEditor editor;
    editor.resize(1000, 500);
    editor.show();
    for (auto _ : state) {
        editor.setText(text);
        // Handles events setText() has posted inside the timed pass, so that work counts too.
        QApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_Text(benchmark::State& state)
{
    const QByteArray text = realisticList();
    NoteEditor editor;
    editor.resize(1000, 500);
    editor.show();
    editor.setText(text);
    QApplication::processEvents();
    QByteArray back;
    for (auto _ : state)
        benchmark::DoNotOptimize(back = editor.text());
    // Checked after the loop, so the comparison is not timed; it covers the last pass's result,
    // stray bytes included.
    if (back != text) state.SkipWithError("text() did not give the bytes back");
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_Encode(benchmark::State& state)
{
    const QByteArray text = realisticList();
    for (auto _ : state)
        benchmark::DoNotOptimize(complemented(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_WriteFile(benchmark::State& state)
{
    const QByteArray file = complemented(realisticList());
    QTemporaryDir dir;
    const QString path = dir.filePath("VS1.QZT");
    for (auto _ : state) {
        QSaveFile out(path);
        // The order matters: commit() puts the file in place only after a complete write. A short
        // write counts as a failure.
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size() || !out.commit()) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}

// The whole road at once, as start-up and shut-down take it.
void BM_WholeRoad(benchmark::State& state)
{
    const QByteArray file = complemented(realisticList());
    QTemporaryDir dir;
    const QString path = dir.filePath("VS1.QZT");
    NoteEditor editor;
    editor.resize(1000, 500);
    editor.show();
    for (auto _ : state) {
        // Decoding is timed here along with the fill, unlike in BM_SetText, which starts from
        // plain text.
        editor.setText(complemented(file));
        QApplication::processEvents();
        QSaveFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(complemented(editor.text()));
        out.commit();
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}

} // namespace

BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Text)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeRoad)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Real widgets need an application; no display is needed for them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Takes the library's own options out of argv, so whatever remains is unknown and ends the run
    // with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
