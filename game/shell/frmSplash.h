#pragma once
// The splash: the title movie on the operator's screen for three seconds (frmSplash),
// and a copy on the projector screen (frmFSSplash), whose placement decides whether the
// projector board is used. When the time is up the start-up hands over to the main
// window, or to the interface wizard; closing the splash early goes to the wizard.
#include <QWidget>

#include "platform/ui/VbTimer.h"

class QLabel;
class QMovie;

// The splash picture of one screen: the looping title movie stretched to the window.
class SplashMovieWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 15360;
    static constexpr int ClientHeight = 11520;

    SplashMovieWindow(const QString& name, QWidget* parent = nullptr);

    QLabel* ShockwaveFlash1 = nullptr;
    QMovie* movie() const { return m_movie; }

protected:
    void Form_Load();

private:
    QMovie* m_movie = nullptr;
};

class frmSplash : public SplashMovieWindow {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmSplash");

    explicit frmSplash(QWidget* parent = nullptr);

    // How long Ravixnets has to end by itself before it is killed.
    static constexpr int RavixnetsGraceMs = 2000;

    VbTimer* tmrSplash = nullptr;
    void tmrSplash_Timer();
    // A process whose program name begins with "Ravixnets" (letter case counts).
    bool RavixnetsRunning() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Unload();
    bool m_handingOver = false;
};

class frmFSSplash : public SplashMovieWindow {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmFSSplash");

    explicit frmFSSplash(QWidget* parent = nullptr);

    // Left and Top in twips on the virtual desktop.
    std::int32_t Left() const { return m_left; }
    void placeAt(std::int32_t left, std::int32_t top);

private:
    std::int32_t m_left = 0;
    std::int32_t m_top = 0;
};
