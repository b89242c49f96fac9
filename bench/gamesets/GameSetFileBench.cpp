// Reading and writing a full 101-question set, the work behind every load and save.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "game/gamesets/GameSetFile.h"
#include "game/gamesets/QuestionLoop.h"

namespace {

// Fills each of the table's MaxGameQuestions entries, so no benchmark meets an empty record. The
// index starts at 0 and the numbers in the texts at 1: table[0] holds question number 1.
QuestionTable fullSet()
{
    QuestionTable table;
    for (int i = 0; i < MaxGameQuestions; ++i) {
        QuestionRecord& record = table[i];
        record.setQuestion(
            QStringLiteral("Which of these answers belongs to question number %1 of the set?").arg(i + 1));
        record.setAnswer(QStringLiteral("The answer to question %1").arg(i + 1));
        record.QuestionType = QStringLiteral("T");
        record.FontName = QStringLiteral("Arial");
        record.FontSize = QStringLiteral("36");
        record.FontColor = QStringLiteral("65280");
    }
    return table;
}

void BM_Read101QuestionSet(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.txt"));
    // Written once ahead of the loop, so the timed part only reads.
    WriteGameSetFile(path, QuestionLines(fullSet(), MaxGameQuestions));
    for (auto _ : state) {
        // A new table and count for each pass keep one read's result out of the next; building and
        // destroying the table is therefore part of the time.
        QuestionTable table;
        int count = 0;
        ReadGameSetFile(path, table, count);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_Read101QuestionSet)->Unit(benchmark::kMicrosecond);

void BM_Write101QuestionSet(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.txt"));
    const QuestionTable table = fullSet();
    // QuestionLines runs inside the loop, so the figure covers composing the lines as well as
    // writing them over the same path.
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteGameSetFile(path, QuestionLines(table, MaxGameQuestions)));
}
BENCHMARK(BM_Write101QuestionSet)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
