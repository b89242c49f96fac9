#pragma once
// The simulated sign on screen: the text it shows now, and the packets it received.
#include "tools/nimbrelsim/SignDisplayText.h"

#include <QByteArray>
#include <QWidget>
#include <cstdint>

class QLabel;
class QPlainTextEdit;

class SimulatorWindow : public QWidget {
    Q_OBJECT
public:
    explicit SimulatorWindow(const QString& className, QWidget* parent = nullptr);
    void showPacket(std::uint32_t word, const QByteArray& data);
    QString shownText() const;

private:
    void showTextFile();

    QLabel* m_sign;
    SignDisplayText::StringFiles m_strings;
    QByteArray m_textFile; // the last write of text file A
    QPlainTextEdit* m_history;
};
