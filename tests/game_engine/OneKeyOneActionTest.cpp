// One key, one action: a key whose action covers the boards or takes the focus away,
// typed on the keyboard while a control of the main window holds the focus, reaches the
// game once. A letter's sound counts the game's runs of the key; a spy preview on the main
// window counts what the preview hands on.
#include "tests/game_engine/PopUpShowTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <functional>

#include "game/dialogs/frmPlayerNames.h"
#include "platform/ui/KeyPreview.h"
#include "tests/common/ProcessUntil.h"

using Controls::isVisibleFlag;

namespace {

class OneKeyOneAction : public PopUpShowTest<ShowTest> {
public:
    // The main window as the operator leaves it: shown, active, keyboard control on, and
    // every letter but B with a sound of its own.
    frmMain& showMain()
    {
        frmMain& main = load();
        main.activateWindow();
        EXPECT_TRUE(processUntil([&main] { return main.isActiveWindow(); }));
        Vb::setCheckValue(main.chkExtKeyboardCtrl, Vb::vbChecked);
        const QString sound = programDir() + QStringLiteral("/letter.wav");
        QFile file(sound);
        file.open(QIODevice::WriteOnly);
        file.write("x");
        Module1.gintSoundSet = 1;
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            Module1.gstrSoundEffects[1][letter - 56] = sound;
        return main;
    }

    // A Trivia game of the given type and players over a set of ten, the first question up.
    void start(frmMain& main, int gameType, int players, bool animation, bool penalty)
    {
        select(main.optGameType[gameType - 1]);
        select(main.optPlayers[players - 2]);
        Vb::setCheckValue(main.chkAnimation, animation ? Vb::vbChecked : Vb::vbUnchecked);
        Vb::setCheckValue(main.chkIncorrectPenalty, penalty ? Vb::vbChecked : Vb::vbUnchecked);
        loadSet(main, writeGameSet(10));
        click(main.btnStart);
    }

    int letterSounds() const { return int(mediaLog.filter(QStringLiteral("KeyPressPlayer file")).size()); }
    int eventSoundsOf(const QString& file) const { return int(eventSounds().count(file)); }

    static bool up(const QString& window)
    {
        const QWidget* w = LoadedWindow(window);
        return w && w->isVisible();
    }
};

struct KeyCase {
    const char* name;
    std::function<void(OneKeyOneAction&, frmMain&)> setUp;
    std::function<QWidget*(frmMain&)> focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::function<void(OneKeyOneAction&, frmMain&)> check; // the one action's outcome
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeyWithTheFocusInAControl : public OneKeyOneAction, public ::testing::WithParamInterface<KeyCase> { };

TEST_P(KeyWithTheFocusInAControl, ActsOnce)
{
    const KeyCase& c = GetParam();
    frmMain& main = showMain();
    c.setUp(*this, main);
    QWidget* control = c.focus(main);
    ASSERT_TRUE(control->isEnabled() && control->isVisible()) << control->objectName().toStdString();
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(processUntil([control] { return control->hasFocus(); }));
    mediaLog.clear();
    int handedOn = 0;
    KeyPreview spy(&main, [&handedOn](std::int16_t&) { ++handedOn; });

    QTest::keyClick(main.windowHandle(), c.key, c.modifiers);

    EXPECT_EQ(handedOn, 1) << "the main window's preview saw the key more than once";
    c.check(*this, main);
}

const KeyCase KeyCases[] = {
    // The operator's way from start-up: one Incorrect, player 1 loses 100 once, and
    // player 2 holds the turn.
    { "IncorrectWithTheAnimation", [](OneKeyOneAction& t, frmMain& main) { t.start(main, 3, 3, true, true); },
        [](frmMain& main) -> QWidget* { return main.cbxScore[0]; }, Qt::Key_N, Qt::NoModifier,
        [](OneKeyOneAction& t, frmMain& main) {
            EXPECT_TRUE(OneKeyOneAction::up(QStringLiteral("frmIncorrectSWF")));
            EXPECT_EQ(main.lblP1Score->Caption(), "-100");
            EXPECT_EQ(main.lblP2Score->Caption(), "0");
            EXPECT_EQ(Module1.gintCurrentPlayer, 2);
            EXPECT_EQ(t.letterSounds(), 1);
        } },
    // Trivia Mode C: the judgement hides the button that holds the focus.
    { "IncorrectWithoutTheAnimation",
        [](OneKeyOneAction& t, frmMain& main) {
            t.start(main, 5, 2, false, true);
            main.SelectPlayer(2);
        },
        [](frmMain& main) -> QWidget* { return main.btnQuestionIncorrect; }, Qt::Key_N, Qt::NoModifier,
        [](OneKeyOneAction& t, frmMain& main) {
            EXPECT_EQ(main.lblP2Score->Caption(), "-100");
            EXPECT_EQ(Module1.gintCurrentPlayer, 0);
            EXPECT_EQ(t.letterSounds(), 1);
        } },
    { "CorrectWithTheAnimation", [](OneKeyOneAction& t, frmMain& main) { t.start(main, 3, 3, true, true); },
        [](frmMain& main) -> QWidget* { return main.cbxScore[0]; }, Qt::Key_Y, Qt::NoModifier,
        [](OneKeyOneAction& t, frmMain&) {
            EXPECT_TRUE(OneKeyOneAction::up(QStringLiteral("frmCorrectSWF")));
            EXPECT_TRUE(Module1.gblnSquareSelectable);
            EXPECT_EQ(t.letterSounds(), 1);
        } },
    { "CorrectWithoutTheAnimation", [](OneKeyOneAction& t, frmMain& main) { t.start(main, 3, 3, false, true); },
        [](frmMain& main) -> QWidget* { return main.btnQuestionCorrect; }, Qt::Key_Y, Qt::NoModifier,
        [](OneKeyOneAction& t, frmMain& main) {
            EXPECT_TRUE(Module1.gblnSquareSelectable);
            EXPECT_FALSE(isVisibleFlag(main.btnQuestionCorrect));
            EXPECT_EQ(t.letterSounds(), 1);
        } },
    { "RingInWithTheQuestionHidden",
        [](OneKeyOneAction& t, frmMain& main) {
            Vb::setCheckValue(main.chkHideQuestion, Vb::vbChecked);
            t.start(main, 5, 2, false, false);
        },
        [](frmMain& main) -> QWidget* { return main.btnSkipQuestion; }, Qt::Key_1, Qt::NoModifier,
        [](OneKeyOneAction& t, frmMain&) {
            EXPECT_TRUE(OneKeyOneAction::up(QStringLiteral("frmHideQuestion")));
            EXPECT_EQ(Module1.gintCurrentPlayer, 1);
            EXPECT_EQ(t.eventSoundsOf(QStringLiteral("RingsIn.mp3")), 1);
        } },
    { "LetterWithAShowcuePicture",
        [](OneKeyOneAction& t, frmMain&) { t.letterMedia(QStringLiteral("still.bmp"), OneKeyOneAction::bmp()); },
        [](frmMain& main) -> QWidget* { return main.cboList; }, Qt::Key_B, Qt::NoModifier,
        [](OneKeyOneAction&, frmMain& main) {
            EXPECT_TRUE(OneKeyOneAction::up(frmQPX::FormName));
            EXPECT_FALSE(main.isEnabled());
        } },
    { "CtrlZOpensTheNamesDialog", [](OneKeyOneAction& t, frmMain& main) { t.start(main, 3, 3, false, false); },
        [](frmMain& main) -> QWidget* { return main.cbxScore[0]; }, Qt::Key_Z, Qt::ControlModifier,
        [](OneKeyOneAction&, frmMain& main) {
            EXPECT_TRUE(OneKeyOneAction::up(frmPlayerNames::FormName));
            EXPECT_FALSE(main.isEnabled());
            PlayerNamesForm().btnCancel->click();
        } },
};

INSTANTIATE_TEST_SUITE_P(Keys, KeyWithTheFocusInAControl, ::testing::ValuesIn(KeyCases),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

} // namespace
