/*
 * Logs each packet and works out the text the sign shows. The last text file and the STRING files
 * are kept as raw bytes, and the text is rendered again from both whenever either changes. A new
 * STRING value thus appears without the text file being sent again.
 */
#include "tools/nimbrelsim/SimulatorWindow.h"

#include "signctl/ErrorLog.h"
#include "tools/nimbrelsim/SignDisplayText.h"

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

SimulatorWindow::SimulatorWindow(const QString& className, QWidget* parent)
    : QWidget(parent)
    , m_sign(new QLabel(this))
    , m_history(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Sign simulator - %1").arg(className));
    m_sign->setMinimumSize(480, 96);
    m_sign->setAlignment(Qt::AlignCenter);
    m_sign->setStyleSheet(QStringLiteral("background: black; color: #ff4020;"));
    QFont font(QStringLiteral("Monospace"));
    font.setPointSize(24);
    font.setBold(true);
    m_sign->setFont(font);
    m_history->setReadOnly(true);
    // Beyond 500 lines the oldest drop out, which bounds memory in a long run.
    m_history->setMaximumBlockCount(500);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_sign);
    layout->addWidget(m_history);
}

void SimulatorWindow::showPacket(std::uint32_t word, const QByteArray& data)
{
    QByteArray packet = data;
    if (packet.endsWith('\0'))
        packet.chop(1);
    m_history->appendPlainText(QStringLiteral("%1 %2").arg(word).arg(ErrorLog::MakePrintable(packet)));
    // Only text file A is what the sign runs; STRING files show through it.
    if (const auto written = SignDisplayText::stringWrite(packet)) {
        // A later write to the same label replaces the earlier content.
        m_strings.insert(written->first, written->second);
        showTextFile();
    } else if (packet.contains("\x02"
                               "AA")) {
        m_textFile = packet;
        showTextFile();
    }
}

void SimulatorWindow::showTextFile()
{
    // Until a text file has arrived m_textFile is empty, nothing is decoded and the label stays as
    // it is.
    if (const auto text = SignDisplayText::of(m_textFile, m_strings))
        m_sign->setText(*text);
}

QString SimulatorWindow::shownText() const
{
    return m_sign->text();
}
