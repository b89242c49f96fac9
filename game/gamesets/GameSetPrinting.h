#pragma once
// The printed question list of the editor's set: a title, a blank line, then for each
// of the 101 records its number with the question, its answer and a blank line. The
// printer's own font and paging are used; each copy is a print job of its own.
#include <QString>
#include <QStringList>

#include "game/gamesets/QuestionRecord.h"

class QPrinter;

// The file name of fileName without folder and extension; "Untitled" when it is blank.
QString GameSetPrintTitle(const QString& fileName);

// The lines of one copy: 2 + 3 x 101.
QStringList GameSetPrintLines(const QString& title, const QuestionTable& table);

// Where the lines of a copy go, one print job per copy.
class GameSetPrintTarget {
public:
    virtual ~GameSetPrintTarget() = default;
    virtual bool startJob() = 0;
    virtual bool printLine(const QString& line) = 0;
    virtual bool endJob() = 0;
    // The error number and description of the last step that failed.
    int errorNumber = 0;
    QString errorDescription;
};

// A printer: lines go down the page in the printer's font and a new page begins when
// the next line does not fit.
class PrinterPrintTarget final : public GameSetPrintTarget {
public:
    explicit PrinterPrintTarget(QPrinter& printer);
    ~PrinterPrintTarget() override;
    bool startJob() override;
    bool printLine(const QString& line) override;
    bool endJob() override;

private:
    struct Job;
    QPrinter& m_printer;
    Job* m_job = nullptr;
};

// Prints copies copies of lines; stops at the first failure (copies already ended stay
// printed). True when every copy was printed.
bool PrintGameSetCopies(GameSetPrintTarget& target, const QStringList& lines, int copies);
