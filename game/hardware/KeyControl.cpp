/*
 * Runs each typed character through the key classes, asking the host for the gates and having it
 * act at once. Only the square entry has memory: its text, letter, digit, row and column last from
 * one key to the next. One key can serve several classes, as no class marks it as used. The caller
 * filters nothing, so each class does its own range checks.
 */
#include "game/hardware/KeyControl.h"

#include "game/hardware/InterfaceTypes.h"

namespace {
// The keys the buzzer keystroke program types for its twenty remote buttons, as the
// (kind, digit) pairs of the remote routing.
bool remoteKey(int key, int& kind, int& digit)
{
    if (key >= '1' && key <= '9') {
        kind = 0;
        digit = key - '0';
        return true;
    }
    static const char shifted[] = { ')', '!', '@', '#', '$', '%', '^', '&', '*', '(' };
    if (key == '0') {
        kind = 1;
        digit = 0;
        return true;
    }
    // Starts at 1 so that ')' is left for the last pair: '#' gives (1, 3), while ')' gives (2, 0).
    for (int d = 1; d <= 9; ++d) {
        if (key == shifted[d]) {
            kind = 1;
            digit = d;
            return true;
        }
    }
    if (key == ')') {
        kind = 2;
        digit = 0;
        return true;
    }
    return false;
}

int upper(int key)
{
    return key >= 'a' && key <= 'z' ? key - 32 : key;
}
} // namespace

KeyControl::KeyControl(KeyControlHost& host)
    : m_host(host)
{
}

void KeyControl::ProcessKeyPress(int keyAscii)
{
    ringInKeys(keyAscii);
    if (m_host.keyControl())
        ctrlShortcuts(keyAscii);
    if (m_host.keyControl() && m_host.gameType() >= 3 && m_host.gameType() <= 5)
        judgingKeys(keyAscii);
    if (m_host.squareSelectable() && !m_host.standbyShown())
        squareEntry(keyAscii);
    // Both cases of a letter give the same entry, 9 for A to 34 for Z. The sound is requested even
    // when the letter has just judged an answer or begun a square.
    if (keyAscii >= 'A' && keyAscii <= 'Z')
        m_host.playSoundEffect(keyAscii - 56);
    else if (keyAscii >= 'a' && keyAscii <= 'z')
        m_host.playSoundEffect(keyAscii - 88);
}

void KeyControl::ringInKeys(int key)
{
    const int current = m_host.currentPlayer();
    if (!m_host.questionPanelShown() || (current >= 1 && current <= 3) || m_host.standbyShown())
        return;
    if (InterfaceTypes::IsWirelessKeyType(m_host.interfaceType())) {
        int kind = 0;
        int digit = 0;
        if (remoteKey(key, kind, digit))
            m_host.selectPlayerByRemoteKey(kind, digit);
        // With a wireless type the plain digits below are not tried, so an unmatched key rings in
        // nobody.
        return;
    }
    if (key >= '1' && key <= '3')
        m_host.selectPlayer(key - '0');
}

void KeyControl::ctrlShortcuts(int key)
{
    if (key == KeyCtrlN) {
        if (m_host.nextPlayerEnabled())
            m_host.pressNextPlayer();
    } else if (key == KeyCtrlS) {
        if (m_host.skipQuestionEnabled())
            m_host.skipQuestion();
    } else if (key == KeyCtrlU) {
        if (m_host.undoEnabled())
            m_host.pressUndo();
    } else if (key == KeyCtrlZ) {
        if (!m_host.standbyShown())
            m_host.openPlayerNames(0);
    }
}

void KeyControl::judgingKeys(int key)
{
    switch (upper(key)) {
    case 'Y':
        if (m_host.correctButtonVisible())
            m_host.processCorrectAnswer();
        break;
    case 'N':
        if (m_host.incorrectButtonVisible())
            m_host.processIncorrectAnswer();
        break;
    case 'C':
        // A "C" typed as the column of a square entry must not continue.
        if (m_host.continueEnabled() && m_host.hoskCommandCaption().trimmed().isEmpty())
            m_host.continueQuestion();
        break;
    default:
        break;
    }
}

void KeyControl::setEntry(const QString& entry)
{
    m_squareEntry = entry;
    m_host.showSquareEntry(entry);
}

// The length of the entry is the state: empty waits for a column, one character for a row, two for
// Enter. Typing "b", "3" and Enter sets column 1, then row 2, and claims with selectSquare(2, 1,
// "21").
void KeyControl::squareEntry(int key)
{
    if (m_squareEntry.isEmpty()) {
        // Enter with nothing typed passes the turn instead of claiming.
        if (key == KeyEnter) {
            m_host.advanceToNextPlayer();
            if (m_host.gameType() == 1 || m_host.gameType() == 2)
                m_host.changeCursor();
            return;
        }
        const int letter = upper(key);
        if (letter >= 'A' && letter <= 'F' && letter - 'A' < m_host.boardCols()) {
            m_entryColumn = static_cast<std::int16_t>(letter - 'A');
            m_entryLetter = QString(QChar(static_cast<char16_t>(letter)));
            setEntry(m_entryLetter);
        }
        return;
    }
    if (m_squareEntry.size() == 1) {
        // 99 means no valid row yet; a key outside the board's rows leaves the letter standing.
        m_entryRow = 99;
        if (key == KeyBackspace) {
            setEntry(QString());
            return;
        }
        if (key >= '1' && key <= '6' && key - '1' < m_host.boardRows()) {
            m_entryRow = static_cast<std::int16_t>(key - '1');
            m_entryDigit = QString(QChar(static_cast<char16_t>(key)));
        }
        if (m_entryRow != 99)
            setEntry(m_entryLetter + m_entryDigit);
        return;
    }
    // With a full entry, keys other than Backspace and Enter change nothing in it.
    if (key == KeyBackspace) {
        setEntry(m_entryLetter);
    } else if (key == KeyEnter) {
        const int row = m_entryRow;
        const int column = m_entryColumn;
        m_host.selectSquare(row, column, QString::number(row) + QString::number(column));
        setEntry(QString());
        m_entryLetter.clear();
    }
}
