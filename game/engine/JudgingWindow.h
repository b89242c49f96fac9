#pragma once
// The hidden-question window of Trivia Mode C: while the player who rang in answers, it
// covers the question with the player's name and "What is your answer?" and the
// operator judges with its buttons or, with keyboard control on, with the Correct and
// Incorrect keys; any other letter plays its sound. Its projector twin shows the same.
#include <QWidget>
#include <memory>

class KeyPreview;
class QPushButton;
namespace Controls {
class LabelControl;
}

class frmHideQuestion final : public QWidget {
    Q_OBJECT
public:
    frmHideQuestion();
    ~frmHideQuestion() override;

    Controls::LabelControl* lblPlayerName;
    Controls::LabelControl* lblYourAnswer;
    QPushButton* btnCorrect;
    QPushButton* btnIncorrect;

    void Form_Load();
    void btnCorrect_Click();
    void btnIncorrect_Click();
    void Form_KeyPress(std::int16_t& KeyAscii);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void closeAnswerWindows();
    std::unique_ptr<KeyPreview> m_keyPreview;
};

// SelectPlayer's step: shows the window (loading it on first use).
void ShowHideQuestionWindow();
// The question it judges is gone (the board went to standby): the window goes from both
// screens with no judgement, as the desktop's close takes it.
void CloseHideQuestionWindow();
