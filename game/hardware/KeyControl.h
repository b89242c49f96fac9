#pragma once
// The keyboard control scheme: every character typed on the main window or the projector
// board (the operator's keys and those the buzzer keystroke program types) goes through
// ProcessKeyPress, which tries the key classes in a fixed order, each on the state the
// earlier ones left: ring-in keys, Ctrl shortcuts, judging keys, the square entry
// (a column letter, a row digit and Enter claim a square), and last the letter sounds.
//
// The window implements KeyControlHost: it answers the gates from its controls and
// carries out each action at once, so a later class sees what an earlier one changed.
#include <QString>
#include <cstdint>

class KeyControlHost {
public:
    virtual ~KeyControlHost() = default;

    // Gates, read when a class is tested.
    virtual bool questionPanelShown() const = 0; // text, picture or sound question visible
    virtual bool standbyShown() const = 0;
    virtual int currentPlayer() const = 0;
    virtual int interfaceType() const = 0;
    virtual bool keyControl() const = 0;
    virtual int gameType() const = 0;
    virtual bool squareSelectable() const = 0;
    virtual int boardCols() const = 0;
    virtual int boardRows() const = 0;
    virtual bool nextPlayerEnabled() const = 0;
    virtual bool skipQuestionEnabled() const = 0;
    virtual bool undoEnabled() const = 0;
    virtual bool correctButtonVisible() const = 0;
    virtual bool incorrectButtonVisible() const = 0;
    virtual bool continueEnabled() const = 0;
    virtual QString hoskCommandCaption() const = 0;

    // Actions.
    virtual void selectPlayer(int player) = 0;
    virtual void selectPlayerByRemoteKey(int kind, int digit) = 0;
    virtual void pressNextPlayer() = 0;
    virtual void skipQuestion() = 0;
    virtual void pressUndo() = 0;
    virtual void openPlayerNames(int index) = 0;
    virtual void processCorrectAnswer() = 0;
    virtual void processIncorrectAnswer() = 0;
    virtual void continueQuestion() = 0;
    virtual void advanceToNextPlayer() = 0;
    virtual void changeCursor() = 0;
    // The square typed so far, echoed in the keyboard command label of both boards.
    virtual void showSquareEntry(const QString& entry) = 0;
    virtual void selectSquare(int row, int column, const QString& square) = 0;
    virtual void playSoundEffect(int entry) = 0;
};

class KeyControl {
public:
    explicit KeyControl(KeyControlHost& host);

    void ProcessKeyPress(int keyAscii);

    // mstrSquareEntry: empty, a column letter ("B"), or letter and row digit ("B3").
    const QString& squareEntry() const { return m_squareEntry; }
    // A claim by any means empties the entry.
    void clearSquareEntry() { m_squareEntry.clear(); }

    static constexpr int KeyBackspace = 8;
    static constexpr int KeyEnter = 13;
    static constexpr int KeyCtrlN = 14;
    static constexpr int KeyCtrlS = 19;
    static constexpr int KeyCtrlU = 21;
    static constexpr int KeyCtrlZ = 26;

private:
    void ringInKeys(int key);
    void ctrlShortcuts(int key);
    void judgingKeys(int key);
    void squareEntry(int key);
    void setEntry(const QString& entry);

    KeyControlHost& m_host;
    QString m_squareEntry;
    QString m_entryLetter;
    QString m_entryDigit;
    std::int16_t m_entryRow = 99;
    std::int16_t m_entryColumn = 0;
};
