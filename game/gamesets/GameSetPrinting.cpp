/*
 * Turns a question table into printable lines and sends them to a target, one job per copy.
 * PrintGameSetCopies sets the order of calls: startJob, printLine for each line, then endJob,
 * giving up at the first false. For a printer, the painter and the position on the page live in a
 * Job from startJob to endJob, and a printer step that fails leaves its number and text in the
 * target.
 */
#include "game/gamesets/GameSetPrinting.h"

#include <QPainter>
#include <QPrinter>

#include "game/gamesets/GameSetList.h"
#include "game/shell/ShellRoutines.h"

namespace {
// The number of the printer errors the operator's error box has always shown.
constexpr int PrinterErrorNumber = 482;
const QString PrinterErrorText = QStringLiteral("Printer error");
} // namespace

QString GameSetPrintTitle(const QString& fileName)
{
    const QString name = fileName.trimmed();
    if (name.isEmpty())
        return QStringLiteral("Untitled");
    QString file = GetFileNameOfPath(name);
    if (file.isEmpty())
        file = name; // a bare name without a folder
    return StripExtension(file);
}

QStringList GameSetPrintLines(const QString& title, const QuestionTable& table)
{
    QStringList lines { title, QStringLiteral(" ") };
    for (int i = 0; i < MaxGameQuestions; ++i) {
        const QuestionRecord& record = table[i];
        lines << QStringLiteral(" %1 . ").arg(i + 1)
                + QuestionRecord::fixedLength(record.Question, QuestionRecord::QuestionLength);
        lines << QuestionRecord::fixedLength(record.Answer, QuestionRecord::AnswerLength);
        lines << QStringLiteral(" ");
    }
    return lines;
}

// The state of one print job; y is the top of the next line and returns to 0 on each new page.
struct PrinterPrintTarget::Job {
    QPainter painter;
    int y = 0;
};

PrinterPrintTarget::PrinterPrintTarget(QPrinter& printer)
    : m_printer(printer)
{
}

PrinterPrintTarget::~PrinterPrintTarget()
{
    // A job may still be open here after a printLine that failed; deleting it also ends its
    // painter.
    delete m_job;
}

bool PrinterPrintTarget::startJob()
{
    // A leftover job has to go before the new painter begins, because a paint device takes only
    // one active painter at a time.
    delete m_job;
    m_job = new Job;
    if (!m_job->painter.begin(&m_printer)) {
        delete m_job;
        m_job = nullptr;
        errorNumber = PrinterErrorNumber;
        errorDescription = PrinterErrorText;
        return false;
    }
    return true;
}

bool PrinterPrintTarget::printLine(const QString& line)
{
    if (!m_job)
        return false;
    QPainter& painter = m_job->painter;
    const int lineHeight = painter.fontMetrics().lineSpacing();
    const int pageHeight = painter.viewport().height();
    if (m_job->y > 0 && m_job->y + lineHeight > pageHeight) {
        if (!m_printer.newPage()) {
            errorNumber = PrinterErrorNumber;
            errorDescription = PrinterErrorText;
            return false;
        }
        m_job->y = 0;
    }
    // Trailing padding only widens the line past the paper; the text stays as stored.
    painter.drawText(0, m_job->y + painter.fontMetrics().ascent(), line);
    m_job->y += lineHeight;
    return true;
}

bool PrinterPrintTarget::endJob()
{
    if (!m_job)
        return false;
    // The painter is ended by hand because its destructor would end it without telling whether
    // that worked.
    const bool ended = m_job->painter.end();
    delete m_job;
    m_job = nullptr;
    if (!ended) {
        errorNumber = PrinterErrorNumber;
        errorDescription = PrinterErrorText;
    }
    return ended;
}

bool PrintGameSetCopies(GameSetPrintTarget& target, const QStringList& lines, int copies)
{
    // With copies at 0 or below no job is started and the answer is true.
    for (int copy = 1; copy <= copies; ++copy) {
        if (!target.startJob())
            return false;
        for (const QString& line : lines)
            if (!target.printLine(line))
                return false;
        if (!target.endJob())
            return false;
    }
    return true;
}
