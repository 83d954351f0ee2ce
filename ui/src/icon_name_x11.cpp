#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>

#include "lagoral/ui/icon_name.h"

namespace lagoral::ui {

void SetIconName(QWidget& window, const QString& name) {
  // Qt passes the text on only to a window that exists on the screen.
  window.winId();
  window.setWindowIconText(name);
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  // WM_ICON_NAME is a STRING: Latin-1.
  const QByteArray latin1 = name.toLatin1();
  xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE,
                      static_cast<xcb_window_t>(window.winId()), XCB_ATOM_WM_ICON_NAME,
                      XCB_ATOM_STRING, 8, static_cast<uint32_t>(latin1.size()), latin1.constData());
  xcb_flush(x11->connection());
}

}  // namespace lagoral::ui
