/*
 * Shows a modeless window with a heading and a wrapped text for each game type, built in one loop
 * over a constant table. The Close button and, through reject, the Escape key end in
 * btnClose_Click, which enables the boards and has the registry unload the form by its name. The
 * title bar's close box does not pass through there, so closeEvent enables the boards as well.
 */
#include "game/engine/frmGameTypeHelp.h"

#include "game/shell/FormControls.h"
#include "game/shell/MainWindowForms.h"
#include "platform/ui/FormRegistry.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using Controls::designFont;

const std::array<GameTypeDescription, 5>& GameTypeDescriptions()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The entries stand in game type order: type 3, Trivia Mode A, is entry 2.
    static const std::array<GameTypeDescription, 5> descriptions { {
        { QStringLiteral("Challenge Mode A "),
            QStringLiteral(
                "No questions appear in this mode.  The game starts with focus on player 1.  Player 1 answers "
                "a question that the host asks from a book, agrees/disagrees with answers from a panel, or "
                "performs a physical challenge to earn a position on the grid.  After the player's pawn has "
                "been applied, focus automatically advances to the next player.") },
        { QStringLiteral("Challenge Mode B"),
            QStringLiteral("Similar to Challenge Mode A, except focus stays on a player until the player or audience "
                           "table team answers incorrectly.") },
        { QStringLiteral("Trivia Mode A"),
            QStringLiteral(
                "Questions appear and each player takes turns answering questions round robin style.  With "
                "each correct answer from a player or audience table team, a position is earned on the grid.  "
                "After each correct or incorrect answer focus changes automatically to the next player.") },
        { QStringLiteral("Trivia Mode B"),
            QStringLiteral(
                "Similar to Trivia Mode A, except focus stays on a player until the player or audience table "
                "team answers incorrectly.  Then focus automatically advances to the next player.") },
        { QStringLiteral("Trivia Mode C"),
            QStringLiteral("Questions appear and the first player to ring in and answer correctly earns a position on "
                           "the grid.") },
    } };
    return descriptions;
}

frmGameTypeHelp::frmGameTypeHelp(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(FormName);
    MainWindowForms::BelongToMainWindow(this);
    setWindowTitle(QStringLiteral("Game Type Descriptions"));
    // Qt itself blocks no other window while this one is open, so getting the boards back depends
    // on the EnableBoards calls below.
    setModal(false);
    setFixedWidth(620);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Game Type Descriptions"), this);
    title->setFont(designFont(QStringLiteral("Arial"), 16, true));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    for (const auto& entry : GameTypeDescriptions()) {
        auto* heading = new QLabel(entry.heading, this);
        heading->setFont(designFont(QStringLiteral("Arial"), 11, true));
        layout->addWidget(heading);
        auto* text = new QLabel(entry.description, this);
        text->setFont(designFont(QStringLiteral("Arial"), 9.75));
        // Without wrapping, a description would be one long line that the fixed width cuts off.
        text->setWordWrap(true);
        layout->addWidget(text);
    }
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    layout->addWidget(btnClose, 0, Qt::AlignHCenter);
    connect(btnClose, &QPushButton::clicked, this, &frmGameTypeHelp::btnClose_Click);
}

void frmGameTypeHelp::btnClose_Click()
{
    // The unload comes last because it may end this object; nothing after it may use a member.
    MainWindowForms::EnableBoards(this);
    FormRegistry::instance().unload(FormName);
}

void frmGameTypeHelp::closeEvent(QCloseEvent* event)
{
    // Runs for every way of closing, the unload of Close included.
    MainWindowForms::EnableBoards(this);
    QDialog::closeEvent(event);
}
