// The engine benchmarks run with one application object on the offscreen platform, as
// the windows of the ring-in path need one; the store and program folders point at a
// temporary folder so no run touches a real home.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir folders;
    for (const char* name : { "QUADRIVO_PROGRAM_DIR", "QUADRIVO_DATA_ROOT", "QUADRIVO_STORE_DIR" })
        qputenv(name, folders.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
