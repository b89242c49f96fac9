#pragma once
// A private X server for one test: Xvfb on a display number it picks itself (so tests
// running side by side never share one), local connections only, stopped with the object.
#include <QProcess>
#include <QString>

class XvfbServer {
public:
    ~XvfbServer();
    // False with a reason when Xvfb is not installed or does not come up within a few seconds.
    // screen: width x height x depth of its one screen.
    bool start(QString* reason, const QString& screen = QStringLiteral("640x480x24"));
    // ":N"
    QString display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};
