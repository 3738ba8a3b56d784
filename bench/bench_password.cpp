// How long one password match takes at the cost the program uses.
#include "app/core/NoteFiles.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MatchInteractive(benchmark::State& state)
{
    NoteFiles::setPasswordCost(NoteFiles::interactiveCost());
    const QByteArray line = NoteFiles::makeVerifier("correct horse");
    for (auto _ : state)
        benchmark::DoNotOptimize(NoteFiles::passwordMatches(line, "correct horse"));
}
BENCHMARK(BM_MatchInteractive)->Unit(benchmark::kMillisecond)->Iterations(10);

// A wrong entry costs the same: the digest is always computed in full.
void BM_MismatchInteractive(benchmark::State& state)
{
    NoteFiles::setPasswordCost(NoteFiles::interactiveCost());
    const QByteArray line = NoteFiles::makeVerifier("correct horse");
    for (auto _ : state)
        benchmark::DoNotOptimize(NoteFiles::passwordMatches(line, "wrong horse"));
}
BENCHMARK(BM_MismatchInteractive)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MakeVerifierInteractive(benchmark::State& state)
{
    NoteFiles::setPasswordCost(NoteFiles::interactiveCost());
    for (auto _ : state)
        benchmark::DoNotOptimize(NoteFiles::makeVerifier("correct horse"));
}
BENCHMARK(BM_MakeVerifierInteractive)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
