/*
 * Turns Qt's abort for want of a window system into a Portuguese explanation on stderr and exit
 * status 1. Between WatchWindowSystemStart and EndWindowSystemWatch a message handler notes the
 * platform plugins that Qt reports as not found and passes those messages on. At a fatal message
 * it picks its text by whether any plugin was noted.
 */
#include "lagoral/ui/window_system_failure.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace lagoral::ui {
namespace {

// The handler in place before the watch: it still gets the messages that are not fatal, and is put
// back when the watch ends.
QtMessageHandler qtMessages = nullptr;
QStringList missingPlugins;

void NoPluginMessage() {
  for (const QString& name : missingPlugins) {
    const QByteArray utf8 = name.toUtf8();
    const std::string_view package = PlatformPluginPackage(utf8.toStdString());
    std::fprintf(stderr,
                 "lagoral: não foi possível abrir a janela: falta o módulo \"%s\" do Qt "
                 "(QT_QPA_PLATFORM=\"%s\")",
                 utf8.constData(), qgetenv("QT_QPA_PLATFORM").constData());
    if (package.empty()) {
      std::fprintf(stderr, ".\n");
    } else {
      // The length goes with each name because a string_view need not end in a null byte.
      std::fprintf(stderr, "; instale o pacote %.*s: apt-get install %.*s\n",
                   static_cast<int>(package.size()), package.data(),
                   static_cast<int>(package.size()), package.data());
    }
  }
}

void FailureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    // Qt tries each platform asked for and warns of those it has no plugin for.
    static const QRegularExpression notFound(
        QStringLiteral("^Could not find the Qt platform plugin \"([^\"]+)\""));
    const QRegularExpressionMatch match = notFound.match(message);
    // A plugin Qt warns of twice is kept once, so that it gets one line in the final message.
    if (match.hasMatch() && !missingPlugins.contains(match.captured(1)))
      missingPlugins << match.captured(1);
    qtMessages(type, context, message);
    return;
  }
  if (missingPlugins.isEmpty()) {
    std::fprintf(stderr,
                 "lagoral: não foi possível abrir a janela: não há tela disponível "
                 "(DISPLAY=\"%s\", WAYLAND_DISPLAY=\"%s\").\n",
                 qgetenv("DISPLAY").constData(), qgetenv("WAYLAND_DISPLAY").constData());
  } else {
    NoPluginMessage();
  }
  std::fprintf(stderr,
               "lagoral: os mesmos resultados no terminal: lagoral-calc COMPRIMENTO LARGURA "
               "ALTURA\n");
  std::fflush(stderr);
  // Leaves without running destructors or exit handlers, and before Qt can abort on its fatal
  // message.
  std::_Exit(1);
}

}  // namespace

void WatchWindowSystemStart() {
  missingPlugins.clear();
  qtMessages = qInstallMessageHandler(FailureMessage);
}

void EndWindowSystemWatch() { qInstallMessageHandler(qtMessages); }

// Wayland goes by its first seven characters, so "wayland-egl" gives qt6-wayland too; the other
// names must match whole.
std::string_view PlatformPluginPackage(std::string_view platform) {
  // Debian 12: the Wayland plugins come apart from Qt's own GUI library.
  if (platform.substr(0, 7) == "wayland") return "qt6-wayland";
  for (std::string_view own :
       {"xcb", "offscreen", "minimal", "minimalegl", "eglfs", "linuxfb", "vnc", "vkkhrdisplay"})
    if (platform == own) return "libqt6gui6";
  // An empty name makes NoPluginMessage leave out the install advice.
  return {};
}

}  // namespace lagoral::ui
