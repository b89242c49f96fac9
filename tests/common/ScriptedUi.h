#pragma once
// Scripted message boxes, dialogs and display for tests. Each installs itself while it
// lives. A box or dialog the test did not script fails the test (and gets the answer a
// user closing it would give), so no test hangs on a modal window: in a test binary that
// links these, a box or dialog shown with no script installed fails the same way. A test
// that drives the real Qt dialogs through the services says so with UseRealDialogs.
#include <QApplication>
#include <QList>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "platform/ui/Dialogs.h"
#include "platform/ui/DisplayMode.h"
#include "platform/ui/MessageBoxes.h"

class ScriptedMessageBoxes final : public MessageBoxes {
public:
    struct Box {
        QString title;
        QString text;
        std::int32_t style = 0;
        VbMsgBoxResult answer = vbOK;
    };

    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;

    // The next box must contain textPart (any box when empty); it is answered with answer.
    ScriptedMessageBoxes& expect(const QString& textPart, VbMsgBoxResult answer = vbOK);
    // Boxes not expected are answered (as closed) without failing the test.
    void allowUnexpected(bool allow = true) { m_allowUnexpected = allow; }

    const QList<Box>& log() const { return m_log; }
    int pending() const { return int(m_expected.size()); }

    VbMsgBoxResult show(QWidget* owner, const QString& prompt, std::int32_t style, const QString& title) override;

private:
    MessageBoxes* m_previous = nullptr;
    struct Expectation {
        QString textPart;
        VbMsgBoxResult answer;
    };
    std::deque<Expectation> m_expected;
    QList<Box> m_log;
    bool m_allowUnexpected = false;
};

class ScriptedDialogs final : public Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    ScriptedDialogs& answerFile(FileDialogResult result);
    // The answer made from the request (for paths built from its folder and flags).
    ScriptedDialogs& answerFile(std::function<FileDialogResult(const FileDialogRequest&)> answer);
    ScriptedDialogs& answerFont(FontResult result);
    ScriptedDialogs& answerColor(ColorResult result);
    ScriptedDialogs& answerPrinter(PrintResult result);

    // Shorthands.
    static FileDialogResult chosen(const QStringList& paths, std::int32_t flags = 0);
    static FileDialogResult cancelled();
    static FileDialogResult failed(const QString& error = QStringLiteral("scripted failure"));

    const QList<FileDialogRequest>& fileRequests() const { return m_fileRequests; }
    const QList<FontRequest>& fontRequests() const { return m_fontRequests; }
    const QList<ColorRequest>& colorRequests() const { return m_colorRequests; }
    const QList<PrintRequest>& printRequests() const { return m_printRequests; }
    int pending() const;

    FileDialogResult showFile(const FileDialogRequest& request) override;
    FontResult showFont(const FontRequest& request) override;
    ColorResult showColor(const ColorRequest& request) override;
    PrintResult showPrinter(const PrintRequest& request, QPrinter& printer) override;

private:
    Dialogs* m_previous = nullptr;
    std::deque<std::function<FileDialogResult(const FileDialogRequest&)>> m_files;
    std::deque<FontResult> m_fonts;
    std::deque<ColorResult> m_colors;
    std::deque<PrintResult> m_prints;
    QList<FileDialogRequest> m_fileRequests;
    QList<FontRequest> m_fontRequests;
    QList<ColorRequest> m_colorRequests;
    QList<PrintRequest> m_printRequests;
};

// The real QMessageBox and Qt dialogs behind the services while it lives.
class UseRealDialogs final {
public:
    UseRealDialogs();
    ~UseRealDialogs();

private:
    QtMessageBoxes m_boxes;
    QtDialogs m_dialogs;
    MessageBoxes* m_previousBoxes;
    Dialogs* m_previousDialogs;
};

// A display whose mode the test sets; switches are recorded and change the mode.
class FakeDisplay final : public DisplayMode {
public:
    explicit FakeDisplay(Mode mode = { 1280, 1024, 60 }, bool switchable = true);
    ~FakeDisplay() override;

    Mode primaryMode() override { return m_mode; }
    bool canSwitch() override { return m_switchable; }
    bool switchSize(int width, int height) override;
    bool switchRefresh(int refresh) override;

    void setMode(Mode mode) { m_mode = mode; }
    void setSwitchable(bool switchable) { m_switchable = switchable; }
    // "size 1024x768", "refresh 75", in order.
    const QStringList& switches() const { return m_switches; }

private:
    DisplayMode* m_previous = nullptr;
    Mode m_mode;
    bool m_switchable;
    QStringList m_switches;
};

// Runs act on the first visible top-level widget of type T once it appears (for
// driving a real modal dialog from inside its own event loop). Gives up after
// timeoutMs and closes every modal window, so a test never hangs; a modal window act
// meant to close but that is still up timeoutMs later fails the test and is closed too.
template <class T> void whenWindowAppears(std::function<void(T*)> act, int timeoutMs = 5000)
{
    auto* poll = new QTimer;
    auto elapsed = std::make_shared<int>(0);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act, elapsed, timeoutMs] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<T*>(w); found && found->isVisible()) {
                poll->stop();
                poll->deleteLater();
                act(found);
                QTimer::singleShot(timeoutMs, found, [found] {
                    if (found->isVisible() && QApplication::activeModalWidget() == found) {
                        ADD_FAILURE() << "the window stayed open after the test's step";
                        found->close();
                    }
                });
                return;
            }
        }
        *elapsed += 10;
        if (*elapsed >= timeoutMs) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "the expected window did not appear";
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        }
    });
    poll->start();
}
