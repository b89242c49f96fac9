// Loading a settings file whose one section holds many values: the start-up of a program
// that reads a store someone (or something) filled, which must stay linear in the values.
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "platform/core/KeyStore.h"
#include "platform/core/KeyTree.h"

namespace {

QByteArray sectionWithValues(int count)
{
    KeyTree tree;
    KeyTree::Key* key = tree.ensureKey(QStringLiteral("Quadrivo\\Settings"));
    for (int i = 0; i < count; ++i) {
        KeyStore::Value value;
        value.text = QStringLiteral("value %1").arg(i);
        KeyTree::setValue(*key, QStringLiteral("Key%1").arg(i), value);
    }
    return tree.serialize();
}

void BM_ParseSection(benchmark::State& state)
{
    const QByteArray bytes = sectionWithValues(int(state.range(0)));
    for (auto _ : state) {
        const KeyTree tree = KeyTree::parse(bytes);
        benchmark::DoNotOptimize(tree.findKey(QStringLiteral("quadrivo\\settings")));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseSection)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// Keys as deep as the registry holds, each on its own branch: building the ancestors of
// each must cost its length, not its length squared.
QByteArray deepBranches(int count)
{
    QByteArray bytes;
    const QByteArray rest = QByteArray("\\k").repeated(int(KeyTree::MaxDepth) - 1);
    for (int i = 0; i < count; ++i)
        bytes += "[b" + QByteArray::number(i) + rest + "]\n";
    return bytes;
}

void BM_ParseDeepBranches(benchmark::State& state)
{
    const QByteArray bytes = deepBranches(int(state.range(0)));
    for (auto _ : state) {
        const KeyTree tree = KeyTree::parse(bytes);
        benchmark::DoNotOptimize(tree.keyExists(QStringLiteral("b0")));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseDeepBranches)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Through the store: the first read of a fresh process parses the whole file.
void BM_FirstReadOfAFullStore(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("QUADRIVO_STORE_DIR", QFile::encodeName(dir.path()));
    const QByteArray bytes = sectionWithValues(int(state.range(0)));
    int round = 0;
    for (auto _ : state) {
        // A new version each round, so the store's cache cannot answer.
        state.PauseTiming();
        QFile file(dir.filePath(QStringLiteral("Settings.keys")));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write("; generation " + QByteArray::number(++round) + "\n" + bytes);
        file.close();
        state.ResumeTiming();
        benchmark::DoNotOptimize(KeyStore::getSetting(
            QStringLiteral("Quadrivo"), QStringLiteral("Settings"), QStringLiteral("Key%1").arg(state.range(0) - 1)));
    }
}
BENCHMARK(BM_FirstReadOfAFullStore)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
