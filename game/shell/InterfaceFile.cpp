#include "game/shell/InterfaceFile.h"

#include <QFile>

#include "game/shell/ShellRoutines.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/LineReader.h"
#include "platform/core/Numbers.h"
#include "platform/core/RegularFile.h"
#include "platform/core/Text1252.h"

namespace {

constexpr std::int16_t DefaultComPort = 4;
constexpr int FieldsWithCarets = 5; // fields 1..5 end with "^"; field 6 is the rest

bool inPortRange(double value)
{
    return value >= 0 && value <= 16;
}

// The field's leading number, rounded, when it lies within 0..16; otherwise fallback.
std::int16_t portOf(const QString& field, std::int16_t fallback)
{
    const double value = Numbers::leadingNumber(field);
    return inPortRange(value) ? std::int16_t(Numbers::roundHalfEven(value)) : fallback;
}

void setDefaults(ModuleState& s)
{
    s.gintComPort = DefaultComPort;
    s.gintDMD1ComPort = s.gintDMD2ComPort = s.gintDMD3ComPort = 0;
    s.gintExtraComPort = 0;
    s.gblnBrumwick150 = false;
}

void applyLine(const QString& line, ModuleState& s)
{
    QList<qsizetype> carets;
    for (qsizetype i = 0; i < line.size() && carets.size() < FieldsWithCarets; ++i) {
        if (line.at(i) == QLatin1Char('^'))
            carets.append(i);
    }

    if (carets.isEmpty()) {
        // The port alone; it has to be a number as a whole.
        const auto value = Numbers::numericValue(line);
        s.gintComPort = value && inPortRange(*value) ? std::int16_t(Numbers::roundHalfEven(*value)) : DefaultComPort;
        s.gintDMD1ComPort = s.gintDMD2ComPort = s.gintDMD3ComPort = 0;
        s.gintExtraComPort = 0;
        s.gblnBrumwick150 = false;
        return;
    }

    s.gintComPort = portOf(line.left(carets[0]), DefaultComPort);

    std::int16_t* const signPorts[] = { &s.gintDMD1ComPort, &s.gintDMD2ComPort, &s.gintDMD3ComPort };
    for (int k = 2; k <= FieldsWithCarets; ++k) {
        if (carets.size() < k) {
            // A field without its closing "^" is not read; it and the later ones are 0.
            for (int j = k; j <= 4; ++j)
                *signPorts[j - 2] = 0;
            s.gintExtraComPort = 0;
            s.gblnBrumwick150 = false;
            return;
        }
        const QString field = line.mid(carets[k - 2] + 1, carets[k - 1] - carets[k - 2] - 1);
        if (k <= 4) {
            *signPorts[k - 2] = portOf(field, 0);
        } else if (field.isEmpty() || !inPortRange(Numbers::leadingNumber(field))) {
            s.gintExtraComPort = 0;
        } else if (const auto whole = Numbers::toInteger(field)) {
            s.gintExtraComPort = *whole;
        }
        // A field 5 that only starts with a number keeps the value from before.
    }
    s.gblnBrumwick150 = Numbers::leadingNumber(line.mid(carets[FieldsWithCarets - 1] + 1)) == 1;
}

} // namespace

QString InterfaceFilePath()
{
    return DataFolderPath(QStringLiteral("Interface.txt"));
}

void ReadInterfaceFile(ModuleState& state)
{
    const QString path = InterfaceFilePath();
    if (!FileExists(path)) {
        setDefaults(state);
        return;
    }
    QFile file;
    if (RegularFile::open(file, path, false) != RegularFile::Status::Opened) {
        setDefaults(state);
        return;
    }
    // Only the first line counts; whatever ends it (CR LF, CR or LF) is not part of it,
    // and nothing after it is read.
    LineReader reader(file);
    const std::optional<QString> line = reader.next();
    if (reader.failed()) {
        setDefaults(state);
        return;
    }
    applyLine(line.value_or(QString()), state);
}

bool WriteInterfaceFile(const ModuleState& state)
{
    const QString line = QStringLiteral("%1^%2^%3^%4^%5^%6")
                             .arg(state.gintComPort)
                             .arg(state.gintDMD1ComPort)
                             .arg(state.gintDMD2ComPort)
                             .arg(state.gintDMD3ComPort)
                             .arg(state.gintExtraComPort)
                             .arg(state.gblnBrumwick150 ? 1 : 0);
    return AtomicFile::write(InterfaceFilePath(), Text1252::encode(Text1252::joinLines({ line })));
}
