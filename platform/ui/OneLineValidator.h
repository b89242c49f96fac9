#pragma once
// For a text box whose text goes into one line of a file: a line break typed, pasted or
// dropped into the box becomes a blank at once, so the box never holds what its file
// could not keep on one line.
#include <QValidator>

class QLineEdit;

class OneLineValidator final : public QValidator {
    Q_OBJECT
public:
    explicit OneLineValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

    // Gives the box a validator of this kind.
    static void install(QLineEdit* box);
};
