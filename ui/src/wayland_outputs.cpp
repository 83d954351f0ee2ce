#include "lagoral/ui/wayland_outputs.h"

#include <wayland-client.h>
#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <memory>

namespace lagoral::ui {
namespace {

// The platforms Qt tries, in order.
QStringList PlatformsAskedFor(int argc, char** argv) {
  QString asked = qEnvironmentVariable("QT_QPA_PLATFORM");
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
      asked = QString::fromLocal8Bit(argv[i + 1]);
  }
  // Qt 6 on Linux tries Wayland first, then X11.
  if (asked.isEmpty()) asked = QStringLiteral("wayland;xcb");
  return asked.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

bool HasPlugin(const QString& platform) {
  QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")};
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH"))
    folders.prepend(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
  // "wayland" is libqwayland-generic.so, "wayland-egl" libqwayland-egl.so.
  const QString stem = platform.section(QLatin1Char(':'), 0, 0);
  const QStringList files{QStringLiteral("libq%1.so").arg(stem),
                          QStringLiteral("libq%1-generic.so").arg(stem)};
  return std::any_of(folders.begin(), folders.end(), [&](const QString& folder) {
    return !QDir(folder).entryList(files, QDir::Files).isEmpty();
  });
}

struct Output {
  wl_output* output = nullptr;
  int scale = 1;
};

struct Outputs {
  std::vector<std::unique_ptr<Output>> list;
};

void Geometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
              const char*, int32_t) {}
void Mode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
void Done(void*, wl_output*) {}
void Scale(void* data, wl_output*, int32_t factor) {
  static_cast<Output*>(data)->scale = std::max(1, factor);
}
void Name(void*, wl_output*, const char*) {}
void Description(void*, wl_output*, const char*) {}
const wl_output_listener kOutputListener{Geometry, Mode, Done, Scale, Name, Description};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
            uint32_t version) {
  // Version 2 brings the scale.
  if (std::strcmp(interface, wl_output_interface.name) != 0 || version < 2) return;
  auto& outputs = static_cast<Outputs*>(data)->list;
  auto output = std::make_unique<Output>();
  output->output =
      static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
  wl_output_add_listener(output->output, &kOutputListener, output.get());
  outputs.push_back(std::move(output));
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener{Global, GlobalRemove};

}  // namespace

bool QtWillUseWayland(int argc, char** argv) {
  for (const QString& platform : PlatformsAskedFor(argc, argv)) {
    if (HasPlugin(platform)) return platform.startsWith(QLatin1String("wayland"));
  }
  return false;
}

std::vector<int> WaylandOutputScales() {
  // A socket handed over by the compositor can be taken only once: Qt's.
  if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) return {};
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return {};
  Outputs outputs;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &outputs);
  // The first round trip announces the outputs, the second their scales.
  std::vector<int> scales;
  if (wl_display_roundtrip(display) >= 0 && wl_display_roundtrip(display) >= 0) {
    for (const auto& output : outputs.list) scales.push_back(output->scale);
  }
  for (const auto& output : outputs.list) wl_output_destroy(output->output);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return scales;
}

}  // namespace lagoral::ui
