#pragma once
// The simulated sign on screen: the text it shows now, and the packets it received.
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
    QLabel* m_sign;
    QPlainTextEdit* m_history;
};
