// Composing sign packets: the game's QuickDisplay lines, a two-page template text built
// from the protocol's codes, and the memory configuration.
#include "signctl/NimbrelProtocol.h"
#include "signctl/SignPackets.h"
#include "signctl/SignText.h"

#include <benchmark/benchmark.h>

using namespace mNimbrelProtocolRoutines;

namespace {

const QString All = QStringLiteral("00");

void QuickDisplayPlayerLine(benchmark::State& state)
{
    const SignPackets::QuickDisplayArgs args { QStringLiteral("PLAYER 1  120"), QStringLiteral("Red"),
        QStringLiteral("S7"), QStringLiteral("Hold"), QString(), QStringLiteral("Fill") };
    for (auto _ : state)
        benchmark::DoNotOptimize(SignPackets::quickDisplay(0, All, args));
}
BENCHMARK(QuickDisplayPlayerLine);

void QuickDisplayRingInAccentedName(benchmark::State& state)
{
    const SignPackets::QuickDisplayArgs args { QString::fromUtf8("Ren\xC3\xA9\x65 \xE2\x80\x9C"
                                                                 "Ace\xE2\x80\x9D  999999"),
        QStringLiteral("yellow"), QStringLiteral("s7"), QStringLiteral("hold"), QStringLiteral("twinkle"),
        QStringLiteral("fill") };
    for (auto _ : state)
        benchmark::DoNotOptimize(SignPackets::quickDisplay(0, All, args));
}
BENCHMARK(QuickDisplayRingInAccentedName);

// What a two-page template with one variable per page puts in text file A.
void TwoPageTemplate(benchmark::State& state)
{
    for (auto _ : state) {
        QByteArray data = GetPageStart(0);
        data += GetColorCode(QStringLiteral("Green")) + GetFontCode(QStringLiteral("S7"));
        data += SignText::toSignBytes(QStringLiteral("SCORE "));
        data += '\x10';
        data += char(0x20);
        data += '\x0D';
        data += GetPageStart(0) + GetSpecialCode(QStringLiteral("Sparkle"), QStringLiteral("Top"));
        data += GetColorCode(QStringLiteral("Amber")) + GetFontCode(QStringLiteral("F7"))
            + GetSpeedCode(QStringLiteral("3"));
        data += SignText::toSignBytes(QStringLiteral("TIME "));
        data += '\x10';
        data += char(0x21);
        data += GetFlashCode(1) + SignText::toSignBytes(QStringLiteral("!")) + GetFlashCode(0);
        benchmark::DoNotOptimize(SignPackets::frame(0, All, QByteArray("AA") + data));
    }
}
BENCHMARK(TwoPageTemplate);

void MemoryConfiguration(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SignPackets::memoryConfiguration(0, All, SignPackets::stringSizeText(32)));
}
BENCHMARK(MemoryConfiguration);

} // namespace

BENCHMARK_MAIN();
