# Precompiled headers: the Qt and GoogleTest headers nearly every source includes are parsed
# once per group of targets instead of once per source. Targets of a group share one header
# (REUSE_FROM), which GCC accepts only when their flags match and every macro the host was
# built with is defined alike in the user; CMake adds -Winvalid-pch, so with -Werror a refused
# header fails the build instead of leaving it silently slow. A group's host is the target
# all its users link anyway, so its defines are a subset of theirs. Sources still include
# what they use: a build without them (-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON) has to pass too.

set(QUADRIVO_PCH_CORE
  <algorithm> <array> <cstdint> <functional> <memory> <optional> <vector>
  <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject> <QString> <QStringList> <QTimer>)
set(QUADRIVO_PCH_WIDGETS ${QUADRIVO_PCH_CORE}
  <QApplication> <QCheckBox> <QCloseEvent> <QComboBox> <QDialog> <QFont> <QGroupBox> <QImage> <QKeyEvent>
  <QLabel> <QLineEdit> <QPainter> <QPixmap> <QPointer> <QPushButton> <QRadioButton> <QWidget>)

function(quadrivo_precompile_headers)
  # QtCore code: the platform core hosts, the applet's and the receiver stand-in's logic share it.
  target_precompile_headers(platform_core PRIVATE ${QUADRIVO_PCH_CORE})
  foreach(target receiverwire cellwick_core receiverdriversim_core tappenly_core)
    target_precompile_headers(${target} REUSE_FROM platform_core)
  endforeach()
  # The shared libraries build with hidden visibility: a header of their own each.
  target_precompile_headers(transceiver_objects PRIVATE ${QUADRIVO_PCH_CORE})
  target_precompile_headers(lumaroll PRIVATE ${QUADRIVO_PCH_WIDGETS} <QTcpSocket> <QDomDocument>)
  # Windows: the platform's widget layer hosts, the game's libraries and the applet's sheet share it.
  target_precompile_headers(platform_ui PRIVATE ${QUADRIVO_PCH_WIDGETS})
  foreach(target game_shell game_gamesets game_engine game_hardware game_presentation game_dialogs cellwick_ui)
    target_precompile_headers(${target} REUSE_FROM platform_ui)
  endforeach()
  # Tests: the common test library hosts; quadrivo_add_test_binary points each test binary at it.
  target_precompile_headers(test_common PRIVATE ${QUADRIVO_PCH_WIDGETS} <gtest/gtest.h>)
  target_precompile_headers(test_common_ui REUSE_FROM test_common)
endfunction()
