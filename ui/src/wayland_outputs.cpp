#include "lagoral/ui/wayland_outputs.h"

#include <wayland-client.h>
#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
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

// zxdg_output_manager_v1 and zxdg_output_v1 (xdg-output-unstable-v1,
// version 1): an output's size in the compositor's logical units, whose
// ratio to its mode is the output's scale, fractional ones included.
extern const wl_interface kXdgOutputInterface;
const wl_interface* kXdgOutputTypes[] = {nullptr, nullptr, &kXdgOutputInterface,
                                         &wl_output_interface};
const wl_message kXdgOutputManagerRequests[] = {{"destroy", "", kXdgOutputTypes},
                                                {"get_xdg_output", "no", kXdgOutputTypes + 2}};
const wl_interface kXdgOutputManagerInterface = {"zxdg_output_manager_v1",  1, 2,
                                                 kXdgOutputManagerRequests, 0, nullptr};
const wl_message kXdgOutputRequests[] = {{"destroy", "", kXdgOutputTypes}};
const wl_message kXdgOutputEvents[] = {{"logical_position", "ii", kXdgOutputTypes},
                                       {"logical_size", "ii", kXdgOutputTypes},
                                       {"done", "", kXdgOutputTypes}};
const wl_interface kXdgOutputInterface = {"zxdg_output_v1",   1, 1,
                                          kXdgOutputRequests, 3, kXdgOutputEvents};

struct Output {
  wl_output* output = nullptr;
  wl_proxy* xdgOutput = nullptr;
  int scale = 1;
  int transform = WL_OUTPUT_TRANSFORM_NORMAL;
  int modeWidth = 0, modeHeight = 0;        // device pixels
  int logicalWidth = 0, logicalHeight = 0;  // the compositor's logical units
};

struct Outputs {
  std::vector<std::unique_ptr<Output>> list;
  wl_proxy* xdgOutputManager = nullptr;
  bool fractionalScale = false;  // wp_fractional_scale_manager_v1
  bool viewporter = false;       // wp_viewporter
};

void Geometry(void* data, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
              const char*, int32_t transform) {
  static_cast<Output*>(data)->transform = transform;
}
void Mode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
  if (!(flags & WL_OUTPUT_MODE_CURRENT)) return;
  static_cast<Output*>(data)->modeWidth = width;
  static_cast<Output*>(data)->modeHeight = height;
}
void Done(void*, wl_output*) {}
void Scale(void* data, wl_output*, int32_t factor) {
  static_cast<Output*>(data)->scale = std::max(1, factor);
}
void Name(void*, wl_output*, const char*) {}
void Description(void*, wl_output*, const char*) {}
const wl_output_listener kOutputListener{Geometry, Mode, Done, Scale, Name, Description};

void LogicalPosition(void*, wl_proxy*, int32_t, int32_t) {}
void LogicalSize(void* data, wl_proxy*, int32_t width, int32_t height) {
  static_cast<Output*>(data)->logicalWidth = width;
  static_cast<Output*>(data)->logicalHeight = height;
}
void XdgDone(void*, wl_proxy*) {}
struct XdgOutputListener {
  void (*logicalPosition)(void*, wl_proxy*, int32_t, int32_t);
  void (*logicalSize)(void*, wl_proxy*, int32_t, int32_t);
  void (*done)(void*, wl_proxy*);
};
const XdgOutputListener kXdgOutputListener{LogicalPosition, LogicalSize, XdgDone};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
            uint32_t version) {
  auto* outputs = static_cast<Outputs*>(data);
  if (std::strcmp(interface, "wp_fractional_scale_manager_v1") == 0)
    outputs->fractionalScale = true;
  if (std::strcmp(interface, "wp_viewporter") == 0) outputs->viewporter = true;
  if (std::strcmp(interface, kXdgOutputManagerInterface.name) == 0) {
    outputs->xdgOutputManager =
        static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kXdgOutputManagerInterface, 1));
  }
  // Version 2 brings the scale.
  if (std::strcmp(interface, wl_output_interface.name) != 0 || version < 2) return;
  auto output = std::make_unique<Output>();
  output->output =
      static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
  wl_output_add_listener(output->output, &kOutputListener, output.get());
  outputs->list.push_back(std::move(output));
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener{Global, GlobalRemove};

// The scale of an output as a fraction of 120, the fractional-scale
// protocol's unit: its mode's size over its logical size, rounded to that
// unit (the compositor rounds the logical size to whole units); 0 when the
// compositor gave either size.
int FractionalScale(const Output& output) {
  const bool turned = output.transform & 1;  // 90 or 270 degrees
  const int device = turned ? output.modeHeight : output.modeWidth;
  const int logical = output.logicalWidth;
  if (device <= 0 || logical <= 0) return 0;
  return static_cast<int>(std::lround(120.0 * device / logical));
}

}  // namespace

bool QtWillUseWayland(int argc, char** argv) {
  for (const QString& platform : PlatformsAskedFor(argc, argv)) {
    if (HasPlugin(platform)) return platform.startsWith(QLatin1String("wayland"));
  }
  return false;
}

std::vector<double> WaylandOutputScales() {
  // A socket handed over by the compositor can be taken only once: Qt's.
  if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) return {};
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return {};
  Outputs outputs;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &outputs);
  // The first round trip announces the outputs, the second their scales,
  // modes and logical sizes.
  std::vector<double> scales;
  if (wl_display_roundtrip(display) >= 0) {
    if (outputs.xdgOutputManager) {
      for (const auto& output : outputs.list) {
        output->xdgOutput = wl_proxy_marshal_flags(
            outputs.xdgOutputManager, 1, &kXdgOutputInterface, 1, 0, nullptr, output->output);
        wl_proxy_add_listener(
            output->xdgOutput,
            reinterpret_cast<void (**)(void)>(const_cast<XdgOutputListener*>(&kXdgOutputListener)),
            output.get());
      }
    }
    if (wl_display_roundtrip(display) >= 0) {
      // Qt draws at an output's fractional scale from 6.5 on, where the
      // compositor speaks the fractional-scale protocol and has viewports;
      // elsewhere at its whole scale, which the compositor then resamples.
      const bool fractional =
          QT_VERSION >= QT_VERSION_CHECK(6, 5, 0) && outputs.fractionalScale && outputs.viewporter;
      for (const auto& output : outputs.list) {
        const int in120 = fractional ? FractionalScale(*output) : 0;
        scales.push_back(in120 > 0 ? in120 / 120.0 : output->scale);
      }
    }
  }
  for (const auto& output : outputs.list) {
    if (output->xdgOutput)
      wl_proxy_marshal_flags(output->xdgOutput, 0, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
    wl_output_destroy(output->output);
  }
  if (outputs.xdgOutputManager)
    wl_proxy_marshal_flags(outputs.xdgOutputManager, 0, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return scales;
}

}  // namespace lagoral::ui
