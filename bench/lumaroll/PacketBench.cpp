// Composing sign packets: the game's QuickDisplay lines, a two-page template text built
// from the protocol's codes, the memory configuration, a template read from a message
// file the way a display request reads it (parsed afresh, and again from the cache of a
// file that did not change), and the refusal of files nested far too deep, holding a DTD
// or crowded with attributes.
#include "signctl/MessageComposer.h"
#include "signctl/MessageFile.h"
#include "signctl/NimbrelProtocol.h"
#include "signctl/SignPackets.h"
#include "signctl/SignText.h"

#include <QFile>
#include <QTemporaryDir>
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

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A show's message file: a score template with three players' variables among other entries.
QByteArray showFile()
{
    QByteArray bytes = "<?xml version=\"1.0\"?><SHOW>";
    for (int i = 0; i < 40; ++i)
        bytes += QStringLiteral("<STRING>S%1<TEXT color=\"Green\">String %1</TEXT></STRING>").arg(i).toUtf8();
    bytes += "<TEMPLATE>Scores<LINE><TEXT color=\"Red\">P1 </TEXT><VARIABLE max_len=\"6\">p1</VARIABLE></LINE>"
             "<LINE><TEXT color=\"Green\">P2 </TEXT><VARIABLE max_len=\"6\">p2</VARIABLE></LINE>"
             "<LINE><TEXT color=\"Amber\">P3 </TEXT><VARIABLE max_len=\"6\">p3</VARIABLE></LINE></TEMPLATE>"
             "</SHOW>";
    return bytes;
}

// The file read, searched and composed; argument 0 parses it every time (a file that was
// just edited), 1 goes through the cache of a file that did not change.
void TemplateFromMessageFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/show.xml");
    if (!writeFile(path, showFile())) {
        state.SkipWithError("no temporary file");
        return;
    }
    MessageFile::Cache cache;
    for (auto _ : state) {
        QDomDocument document;
        const auto failure = state.range(0) ? cache.load(path, document) : MessageFile::load(path, document);
        if (failure) {
            state.SkipWithError("message file did not load");
            return;
        }
        const auto found = MessageFile::findEntry(document, MessageFile::EntryKind::Template, QStringLiteral("Scores"));
        SignVariables variables;
        variables.reset();
        MessageComposer composer(0, variables, {});
        bool multiPage = false;
        benchmark::DoNotOptimize(SignPackets::textFile(0, All, composer.templateBody(found.entry, multiPage)));
    }
}
BENCHMARK(TemplateFromMessageFile)->Arg(0)->Arg(1);

// A 260 KB file of 20,000 nested TEXTs: the parser alone once took seconds on it.
void DeepMessageFileRefused(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/deep.xml");
    const int levels = 20000;
    if (!writeFile(path,
            "<M><STRING>Deep" + QByteArray("<TEXT>").repeated(levels) + QByteArray("</TEXT>").repeated(levels)
                + "</STRING></M>")) {
        state.SkipWithError("no temporary file");
        return;
    }
    for (auto _ : state) {
        QDomDocument document;
        benchmark::DoNotOptimize(MessageFile::load(path, document));
    }
}
BENCHMARK(DeepMessageFileRefused)->Unit(benchmark::kMillisecond);

// Files that multiplied the parser's work, refused before it runs: argument 0 is a 49 KB
// DTD defaulting 2000 attributes on 5000 elements (12 s and 5 GB once), 1 a TEXT with
// attributes up to the size limit (87 s once).
void CostlyMessageFileRefused(benchmark::State& state)
{
    QByteArray bytes;
    if (state.range(0) == 0) {
        bytes = "<!DOCTYPE M [<!ATTLIST E";
        for (int i = 0; i < 2000; ++i)
            bytes += " a" + QByteArray::number(i) + " CDATA 'x'";
        bytes += ">]><M>" + QByteArray("<E/>").repeated(5000) + "</M>";
    } else {
        bytes = "<M><STRING>S<TEXT";
        for (int i = 0; bytes.size() < MessageFile::MaxFileBytes - 64; ++i)
            bytes += " a" + QByteArray::number(i) + "=\"1\"";
        bytes += ">x</TEXT></STRING></M>";
    }
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/costly.xml");
    if (!writeFile(path, bytes)) {
        state.SkipWithError("no temporary file");
        return;
    }
    for (auto _ : state) {
        QDomDocument document;
        if (!MessageFile::load(path, document)) {
            state.SkipWithError("the file was not refused");
            return;
        }
    }
}
BENCHMARK(CostlyMessageFileRefused)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
