// A window for the X tests: it takes the keyboard focus on the display it is started on
// and prints one line per key press it receives, "text <characters>" (hex of UTF-8) or
// "key <Qt key code>" for keys without text. "ready" comes once it has the focus.
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class SinkWindow final : public QWidget {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!event->text().isEmpty())
            std::printf("text %s\n", event->text().toUtf8().toHex().constData());
        else
            std::printf("key %d\n", event->key());
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SinkWindow window;
    window.setWindowTitle(QStringLiteral("key sink"));
    window.setGeometry(0, 0, 320, 240);
    window.show();

    // No window manager gives the focus here: ask for it until Qt reports the window active.
    QTimer focus;
    int tries = 0;
    QObject::connect(&focus, &QTimer::timeout, [&] {
        if (window.isActiveWindow()) {
            focus.stop();
            std::printf("ready\n");
            std::fflush(stdout);
            return;
        }
        if (++tries > 100) {
            std::fprintf(stderr, "keysink: the window never got the focus\n");
            app.exit(3);
            return;
        }
        window.activateWindow();
    });
    focus.start(50);
    return app.exec();
}
