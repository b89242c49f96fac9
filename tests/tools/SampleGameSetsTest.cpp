// The sample game sets in the staged "Trivia Sets" folder are well-formed game-set
// files: Windows-1252, CR LF, three lines per question (question, answer, type), type
// lines whose every field is one a reader keeps, and media paths that resolve.
#include "tests/common/TestEnv.h"
#include "tests/tools/WavFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

struct Question {
    QString question, answer, type;
};

QString setsFolder()
{
    return QDir(TestEnv::stagedProgramDir()).filePath(QStringLiteral("Trivia Sets"));
}

QByteArray readSet(const QString& name)
{
    QFile f(QDir(setsFolder()).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Splits the file strictly: every line must end in CR LF.
QList<Question> parse(const QByteArray& bytes, QString* problem)
{
    QList<Question> questions;
    QStringDecoder decode("windows-1252");
    if (!decode.isValid()) {
        *problem = QStringLiteral("no windows-1252 decoder");
        return {};
    }
    const QString text = decode(bytes);
    if (!text.endsWith(QLatin1String("\r\n"))) {
        *problem = QStringLiteral("the last line has no CR LF");
        return {};
    }
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    for (const QString& line : lines)
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n'))) {
            *problem = QStringLiteral("a lone CR or LF in: ") + line;
            return {};
        }
    if (lines.size() % 3) {
        *problem = QStringLiteral("%1 lines is not whole questions").arg(lines.size());
        return {};
    }
    for (int i = 0; i < lines.size(); i += 3)
        questions.append({ lines[i], lines[i + 1], lines[i + 2] });
    return questions;
}

// Field k of a type line: the text between its k-th and (k + 1)-th "#".
QString field(const QString& line, int k)
{
    const QStringList parts = line.split(QLatin1Char('#'));
    return k < parts.size() - 1 ? parts[k] : QString();
}

// A field counts only with two or more characters; a shorter one would be dropped
// by the reader, so a sample set must not rely on one.
QString typeLineProblem(const QString& line)
{
    static const QRegularExpression number(QStringLiteral("^\\d{2,}$"));
    static const QRegularExpression boolean(QStringLiteral("^(True|False)$"));
    if (line == QLatin1String("T"))
        return {};
    if (!line.startsWith(QLatin1String("T#")) || !line.endsWith(QLatin1Char('#')))
        return QStringLiteral("not a text type line");
    const int fields = int(line.count(QLatin1Char('#'))) - 1;
    if (fields == 1)
        return number.match(field(line, 1)).hasMatch() ? QString() : QStringLiteral("colour-only form needs a colour");
    if (fields != 4 && fields != 5)
        return QStringLiteral("unexpected number of fields");
    if (field(line, 1).size() < 2 || number.match(field(line, 1)).hasMatch())
        return QStringLiteral("font name");
    if (!number.match(field(line, 2)).hasMatch())
        return QStringLiteral("font size");
    if (!boolean.match(field(line, 3)).hasMatch() || !boolean.match(field(line, 4)).hasMatch())
        return QStringLiteral("bold or italic");
    if (fields == 5 && !number.match(field(line, 5)).hasMatch())
        return QStringLiteral("colour");
    return {};
}

// The four forms a text question's type line can take.
QString typeLineForm(const QString& line)
{
    const int fields = int(line.count(QLatin1Char('#'))) - 1;
    if (line == QLatin1String("T"))
        return QStringLiteral("letter");
    return fields == 1 ? QStringLiteral("colour") : fields == 4 ? QStringLiteral("no colour") : QStringLiteral("full");
}

void expectWellFormed(const QList<Question>& questions)
{
    ASSERT_LE(questions.size(), 101);
    for (int i = 0; i < questions.size(); ++i) {
        const Question& q = questions[i];
        SCOPED_TRACE(QStringLiteral("question %1: %2").arg(i + 1).arg(q.question).toStdString());
        EXPECT_FALSE(q.question.trimmed().isEmpty());
        EXPECT_FALSE(q.answer.trimmed().isEmpty());
        EXPECT_LE(q.question.size(), 256);
        EXPECT_LE(q.answer.size(), 174);
    }
}

} // namespace

TEST(SampleGameSets, TextSetHasGeneralKnowledgeInEveryTypeLineForm)
{
    const QByteArray bytes = readSet(QStringLiteral("General Knowledge.txt"));
    ASSERT_FALSE(bytes.isEmpty());
    QString problem;
    const QList<Question> questions = parse(bytes, &problem);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    expectWellFormed(questions);
    EXPECT_GE(questions.size(), 20);
    EXPECT_LE(questions.size(), 30);

    QSet<QString> forms, fonts;
    for (const Question& q : questions) {
        EXPECT_EQ(typeLineProblem(q.type), QString()) << q.type.toStdString();
        forms << typeLineForm(q.type);
        if (!field(q.type, 1).isEmpty() && q.type.count(QLatin1Char('#')) > 2)
            fonts << field(q.type, 1);
        // Only text: a question ending like a media file would be shown as one.
        const QString tail = q.question.trimmed().right(4).toLower();
        EXPECT_FALSE(QStringList({ ".jpg", ".bmp", ".mp3", ".wav", ".wma" }).contains(tail))
            << q.question.toStdString();
    }
    EXPECT_EQ(forms.size(), 4);
    EXPECT_GE(fonts.size(), 3);
    // Written in the system's single-byte code page, not UTF-8.
    EXPECT_TRUE(bytes.contains("F\xFCr Elise"));
}

TEST(SampleGameSetsMedia, EveryPictureAndSoundResolvesInTheSetsFolder)
{
    const QByteArray bytes = readSet(QStringLiteral("Pictures and Sounds.txt"));
    ASSERT_FALSE(bytes.isEmpty());
    QString problem;
    const QList<Question> questions = parse(bytes, &problem);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    expectWellFormed(questions);
    EXPECT_GE(questions.size(), 8);

    int pictures = 0, sounds = 0;
    for (const Question& q : questions) {
        SCOPED_TRACE(q.question.toStdString());
        const QString tail = q.question.right(4).toLower();
        // A leading "." stands for the program folder's "Trivia Sets".
        ASSERT_TRUE(q.question.startsWith(QLatin1String(".\\")));
        QString relative = q.question.mid(1);
        relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString path = setsFolder() + relative;
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        if (q.type == QLatin1String("P")) {
            ++pictures;
            EXPECT_TRUE(tail == QLatin1String(".jpg") || tail == QLatin1String(".bmp"));
            const QImage img(path);
            ASSERT_FALSE(img.isNull());
            EXPECT_EQ(img.size(), QSize(640, 480));
        } else {
            ASSERT_EQ(q.type, QStringLiteral("S"));
            ++sounds;
            EXPECT_EQ(tail, QStringLiteral(".wav"));
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const WavInfo wav = readWav(f.readAll());
            EXPECT_TRUE(wav.valid) << wav.problem.toStdString();
            EXPECT_GT(wav.seconds(), 0.5);
        }
    }
    EXPECT_GE(pictures, 4);
    EXPECT_GE(sounds, 3);
}
