// Start-up to the first shown window with three 1 MB lists, and the shut-down that writes them.
#include "NoteText.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// A program folder with the three lists and a settings file, so start-up shows no box.
std::unique_ptr<WindowFixture> folderWithLists(const QByteArray& text)
{
    auto f = std::make_unique<WindowFixture>();
    for (int i = 0; i < 3; ++i)
        f->putList(i, text);
    f->putSettingsText("14\r\n");
    f->env.putFile(QStringLiteral("conf.qzt"), QByteArray());
    return f;
}

void StartupWithThreeMegabyteLists(benchmark::State& state)
{
    const QByteArray text = noteText(1 << 20);
    for (auto _ : state) {
        state.PauseTiming();
        auto f = folderWithLists(text);
        state.ResumeTiming();
        f->start();
        QApplication::processEvents();
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartupWithThreeMegabyteLists)->Unit(benchmark::kMillisecond)->Iterations(3);

void ShutdownWritingThreeMegabyteLists(benchmark::State& state)
{
    const QByteArray text = noteText(1 << 20);
    for (auto _ : state) {
        state.PauseTiming();
        auto f = folderWithLists(text);
        f->start();
        state.ResumeTiming();
        f->close();
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(ShutdownWritingThreeMegabyteLists)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
