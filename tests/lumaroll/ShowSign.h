#pragma once
// A sign on a pseudo-terminal that shows the message file of the tests: the control is
// initialised (its memory pause cut short) with an error log, and the test reads back
// each packet the sign got.
#include "signctl/Marquee.h"
#include "tests/common/PtyPeer.h"
#include "tests/common/TestEnv.h"
#include "tests/lumaroll/LoopbackSign.h"
#include "tests/lumaroll/LumarollTestSupport.h"

#include <gtest/gtest.h>
#include <memory>

class ShowSign : public FreshFoldersTest {
protected:
    // The frame up to the command, for MarqueeType 0 and address "00".
    static constexpr const char* Head = "01 01 01 01 01 01 5A 30 30 02 ";

    static QString showFile() { return QStringLiteral(QUADRIVO_TEST_DATA_DIR "/show.xml"); }

    // Head + command and data + end, as hex.
    static QString packet(const char* commandHex)
    {
        return LumarollTest::hex(LumarollTest::bytes(Head) + LumarollTest::bytes(commandHex) + QByteArray("\x04"));
    }
    static QString blankTextFile() { return packet("41 41 20"); }
    static QString blankString(int index)
    {
        return packet(QStringLiteral("47 %1 20").arg(0x20 + index, 2, 16).toLatin1().constData());
    }

    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        ASSERT_TRUE(m_peer.isOpen());
        TestEnv::mapPort(3, m_peer.slavePath());
        m_log = TestEnv::root() + QStringLiteral("/sign.log");
        m_sign = std::make_unique<Marquee>();
        m_sign->setSerialComPort(3);
        m_sign->setMarqueeLogFile(m_log);
        m_sign->setMessageFile(showFile());
        {
            PauseSkipper skip { m_sign.get() };
            ASSERT_TRUE(m_sign->Initialize());
        }
        m_peer.readAvailable(500);
    }

    Marquee& sign() { return *m_sign; }

    // Each packet the sign got since the last look, as hex, split after each 04h.
    QStringList packets(int waitMs = 200)
    {
        const QByteArray got = m_peer.readAvailable(waitMs);
        QStringList out;
        qsizetype start = 0;
        for (qsizetype i = 0; i < got.size(); ++i) {
            if (got.at(i) == '\x04') {
                out << LumarollTest::hex(got.mid(start, i + 1 - start));
                start = i + 1;
            }
        }
        if (start < got.size())
            out << LumarollTest::hex(got.mid(start));
        return out;
    }

    QStringList log() const { return LumarollTest::readLines(m_log); }
    // The log lines' messages, without their time stamps and quotes.
    QStringList logMessages() const
    {
        QStringList out;
        for (const QString& line : log())
            out << line.mid(line.indexOf(QStringLiteral("  -->  ")) + 7).chopped(1);
        return out;
    }

    PtyPeer m_peer;
    QString m_log;
    std::unique_ptr<Marquee> m_sign;
};
