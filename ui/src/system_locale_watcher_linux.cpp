#include "lagoral/ui/system_locale_watcher.h"

#include <QString>
#include <QStringList>
#include <system_error>

namespace lagoral::ui {

SystemLocaleWatcher::SystemLocaleWatcher(std::vector<std::filesystem::path> files,
                                         std::function<void()> onChange, QObject* parent)
    : QObject(parent), files_(std::move(files)), onChange_(std::move(onChange)) {
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &SystemLocaleWatcher::Changed);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &SystemLocaleWatcher::Changed);
  Watch();
}

void SystemLocaleWatcher::Changed() {
  // A file replaced by rename loses its watch, and one created later has none
  // yet: watch again before reading.
  Watch();
  onChange_();
}

void SystemLocaleWatcher::Watch() {
  QStringList wanted;
  for (const auto& file : files_) {
    // The folder tells of files created, removed or replaced; the file itself
    // of changes written in place.
    wanted << QString::fromStdString(file.parent_path().string())
           << QString::fromStdString(file.string());
  }
  const QStringList watched = watcher_.files() + watcher_.directories();
  QStringList missing;
  for (const QString& path : wanted) {
    std::error_code error;
    if (!watched.contains(path) && !missing.contains(path) &&
        std::filesystem::exists(path.toStdString(), error))
      missing << path;
  }
  if (!missing.isEmpty()) watcher_.addPaths(missing);
}

}  // namespace lagoral::ui
