// One key, one action: a key whose action covers the boards or takes the focus away,
// typed on the keyboard while a control of the main window holds the focus, reaches the
// game once. A letter's sound counts the game's runs of the key; a spy preview on the main
// window counts what the preview hands on. A key that reaches the main window while a
// window covers it acts through that window, as if typed there, or not at all.
#include "tests/game_engine/PopUpShowTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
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
        giveEveryLetterASound();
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

// The answer window is up for player 1, and the desktop gives the main window under it the
// keyboard (the operator clicked it): the answer window takes the keyboard back. A key that
// reaches the main window meanwhile is the answer window's, or nobody's; neither the main
// window's key scheme nor its menus act on it. So also where the operator opened the names
// dialog before player 1 rang in: the answer window, shown after it, has the keys, and the
// dialog gets none of them.
struct CoveredKeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::function<void(OneKeyOneAction&, frmMain&)> check;
};

void PrintTo(const CoveredKeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeyReachingTheCoveredMainWindow : public OneKeyOneAction,
                                        public ::testing::WithParamInterface<std::tuple<CoveredKeyCase, bool>> {
public:
    // What the names dialog's boxes hold; nothing while it was never opened.
    static std::string typedNames()
    {
        QStringList names;
        if (const auto* dialog = dynamic_cast<frmPlayerNames*>(LoadedWindow(frmPlayerNames::FormName)))
            for (const QLineEdit* box : dialog->txtPlayerName)
                names << box->text();
        return names.join(QLatin1Char('|')).toStdString();
    }
};

TEST_P(KeyReachingTheCoveredMainWindow, ActsThroughTheAnswerWindowOrNotAtAll)
{
    const auto& [c, namesDialogFirst] = GetParam();
    frmMain& main = showMain();
    Vb::setCheckValue(main.chkHideQuestion, Vb::vbChecked);
    start(main, 5, 2, false, true);
    if (namesDialogFirst) {
        emit main.lblPlayer1[0]->DblClick();
        ASSERT_TRUE(up(frmPlayerNames::FormName));
    }
    main.SelectPlayer(1);
    QWidget* answer = LoadedWindow(QStringLiteral("frmHideQuestion"));
    ASSERT_TRUE(up(QStringLiteral("frmHideQuestion")));
    main.activateWindow();
    EXPECT_TRUE(processUntil([answer] { return answer->isActiveWindow(); }))
        << "the answer window did not take the keyboard";
    const std::string names = typedNames();
    mediaLog.clear();

    QTest::keyClick(main.windowHandle(), c.key, c.modifiers);

    EXPECT_EQ(letterSounds(), 0) << "the main window's key scheme ran";
    EXPECT_EQ(up(frmPlayerNames::FormName), namesDialogFirst)
        << (namesDialogFirst ? "the names dialog went" : "the main window opened the names dialog");
    EXPECT_EQ(typedNames(), names) << "the names dialog took the key";
    EXPECT_EQ(main.isEnabled(), !up(QStringLiteral("frmHideQuestion")) && !up(frmPlayerNames::FormName))
        << "the main window takes input under a window, or none with none over it";
    c.check(*this, main);
}

// Nothing took the key: the answer window waits for player 1's answer.
void nobodysKey(OneKeyOneAction&, frmMain&)
{
    EXPECT_TRUE(OneKeyOneAction::up(QStringLiteral("frmHideQuestion")));
    EXPECT_EQ(Module1.gintCurrentPlayer, 1);
}

const CoveredKeyCase CoveredKeyCases[] = {
    { "Correct", Qt::Key_Y, Qt::NoModifier,
        [](OneKeyOneAction&, frmMain&) {
            EXPECT_FALSE(OneKeyOneAction::up(QStringLiteral("frmHideQuestion")));
            EXPECT_TRUE(Module1.gblnSquareSelectable);
            EXPECT_EQ(Module1.gintCurrentPlayer, 1);
        } },
    { "Incorrect", Qt::Key_N, Qt::NoModifier,
        [](OneKeyOneAction&, frmMain& main) {
            EXPECT_FALSE(OneKeyOneAction::up(QStringLiteral("frmHideQuestion")));
            EXPECT_EQ(main.lblP1Score->Caption(), "-100");
            EXPECT_EQ(Module1.gintCurrentPlayer, 0);
        } },
    // The answer window plays the letter's entry on the event player.
    { "Letter", Qt::Key_B, Qt::NoModifier,
        [](OneKeyOneAction& t, frmMain& main) {
            nobodysKey(t, main);
            EXPECT_EQ(t.eventSoundsOf(QStringLiteral("letter.wav")), 1);
        } },
    { "RingInKey", Qt::Key_2, Qt::NoModifier, nobodysKey },
    { "CtrlZ", Qt::Key_Z, Qt::ControlModifier, nobodysKey },
    // "Add Player &Names" on the menu bar.
    { "MenuAccelerator", Qt::Key_N, Qt::AltModifier, nobodysKey },
};

INSTANTIATE_TEST_SUITE_P(Keys, KeyReachingTheCoveredMainWindow,
    ::testing::Combine(::testing::ValuesIn(CoveredKeyCases), ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<CoveredKeyCase, bool>>& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "OverTheNamesDialog" : "");
    });

} // namespace
