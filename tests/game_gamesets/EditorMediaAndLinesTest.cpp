// What the editor keeps and finds: its boxes never hold a line break, and the bundled
// set's ".\" media paths show and play however the program was started.
#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "game/gamesets/EditorSetFile.h"
#include "game/presentation/MediaPlayerRecording.h"
#include "game/presentation/Playback.h"
#include "platform/ui/ClickFromCode.h"
#include "tests/common/KeyPresses.h"
#include "tests/game_gamesets/EditorWindowFixture.h"

namespace {

// Copies a folder tree; false when any file could not be copied.
bool copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

} // namespace

TEST_F(EditorWindowTest, ALineBreakInAnyBoxOrAHashInAFontNameBecomesABlankAndTheSetReadsBackWhole)
{
    frmEditor* e = openEditor();
    const QString pasted = QStringLiteral("two\r\nlines\nhere");
    for (QLineEdit* box : { e->txtEnterQuestion, e->txtAnswer }) {
        box->clear();
        QApplication::clipboard()->setText(pasted);
        box->paste();
        EXPECT_EQ(box->text(), QStringLiteral("two lines here")) << box->objectName().toStdString();
        box->insert(QStringLiteral("\r"));
        EXPECT_EQ(box->text(), QStringLiteral("two lines here ")) << box->objectName().toStdString();
    }
    EXPECT_EQ(Module1.gudtEditorQuestions[0].questionText(), QStringLiteral("two lines here"));
    EXPECT_EQ(Module1.gudtEditorQuestions[0].answerText(), QStringLiteral("two lines here"));
    // The path box takes nothing typed or pasted: its path comes from the dialogs alone.
    pressKey(e->txtPath, Qt::Key_V, QString(), Qt::ControlModifier);
    pressKey(e->txtPath, Qt::Key_X, QStringLiteral("x"));
    EXPECT_TRUE(e->txtPath->text().isEmpty());

    // The font dialog's name goes into the type line.
    FontResult font;
    font.outcome = DialogOutcome::Accepted;
    font.fontName = QStringLiteral("Arial\nBlack");
    font.fontSize = 30;
    dialogs.answerFont(font);
    e->btnFont_Click();
    EXPECT_EQ(Module1.gudtEditorQuestions[0].FontName, QStringLiteral("Arial Black"));

    e->btnNext_Click();
    e->txtEnterQuestion->setText(QStringLiteral("Second"));
    e->txtAnswer->setText(QStringLiteral("Two"));
    // "#" closes the fields of the type line: "C#Mono" would read back as font "C", size 0.
    font.fontName = QStringLiteral("C#Mono");
    dialogs.answerFont(font);
    e->btnFont_Click();
    EXPECT_EQ(Module1.gudtEditorQuestions[1].FontName, QStringLiteral("C Mono"));
    EXPECT_EQ(e->txtDisplayQuestion->font().family(), QStringLiteral("C Mono"));
    const QString file = inRoot(QStringLiteral("pasted.txt"));
    ASSERT_FALSE(EditorSetFile::SaveFile(file, Module1.gudtEditorQuestions));
    QuestionTable back;
    std::int16_t count = 0;
    ASSERT_FALSE(EditorSetFile::OpenFile(file, back, count));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(back[0].FontName, QStringLiteral("Arial Black"));
    EXPECT_EQ(back[1].questionText(), QStringLiteral("Second"));
    EXPECT_EQ(back[1].answerText(), QStringLiteral("Two"));
    EXPECT_EQ(back[1].FontName, QStringLiteral("C Mono"));
    EXPECT_EQ(back[1].FontSize, QStringLiteral("30"));
}

class BundledSetTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        const QString staged = TestEnv::stagedProgramDir() + QStringLiteral("/Trivia Sets");
        if (TestEnv::stagedProgramDir().isEmpty() || !QFileInfo::exists(staged + QStringLiteral("/Media")))
            GTEST_SKIP() << "the staged program folder (stage_assets) is not there";
        ASSERT_TRUE(copyTree(staged, setsFolder()));
        // The program may be started from anywhere: ".\" never means the current folder.
        m_previousFolder = QDir::currentPath();
        QDir::setCurrent(TestEnv::root());
        m_players.SoundClipPlayer = &m_clip;
        Playback::usePlayers(&m_players);
    }
    void TearDown() override
    {
        Playback::usePlayers(nullptr);
        if (!m_previousFolder.isEmpty())
            QDir::setCurrent(m_previousFolder);
        EditorWindowTest::TearDown();
    }

    QString bundledSet() const { return setsFolder() + QStringLiteral("/Pictures and Sounds.txt"); }

    QString m_previousFolder;
    QStringList m_log;
    RecordingMediaPlayer m_clip { QStringLiteral("SoundClipPlayer"), &m_log };
    MediaPlayerSet m_players;
};

TEST_F(BundledSetTest, PicturesShowAndSoundsPlayAndSaveCopiesThemPlayableIntoTheGame)
{
    frmEditor* e = openEditor();
    dialogs.answerFile(ScriptedDialogs::chosen({ bundledSet() }));
    e->mnuFileOpen_Click(); // any "File not found:" box would fail the test
    ASSERT_GE(Module1.gintEditorQuestionCount, 3);
    const QuestionRecord& clock = Module1.gudtEditorQuestions[0];
    EXPECT_EQ(clock.questionText(), QStringLiteral(".\\Media\\Clock.bmp")); // kept as the set has it
    EXPECT_TRUE(e->picImageResize->isVisible());
    EXPECT_FALSE(e->picImageResize->pixmap().isNull());

    e->btnForward_Click();
    e->btnForward_Click();
    ASSERT_EQ(Module1.gudtEditorQuestions[2].questionText(), QStringLiteral(".\\Media\\Morse.wav"));
    ASSERT_TRUE(e->frmSoundButtons->isVisible());
    ASSERT_TRUE(Vb::pressButton(e->btnPlay));
    EXPECT_EQ(m_clip.fileName(), setsFolder() + QStringLiteral("/Media/Morse.wav"));

    // The set loaded for play is the one being edited: Save copies it into the game's table.
    Module1.gstrGameSetFile = bundledSet();
    e->txtAnswer->setText(QStringLiteral("SOS"));
    e->mnuFileSave_Click();
    EXPECT_TRUE(readAll(bundledSet()).startsWith(".\\Media\\Clock.bmp\r\n"));
    for (int i = 0; i < Module1.gintEditorQuestionCount; ++i) {
        const QString copied = Module1.gudtGameQuestions[i].questionText();
        EXPECT_TRUE(QFileInfo(copied).isAbsolute() && QFileInfo::exists(copied)) << copied.toStdString();
    }
    EXPECT_EQ(Module1.gudtGameQuestions[2].answerText(), QStringLiteral("SOS"));
}
