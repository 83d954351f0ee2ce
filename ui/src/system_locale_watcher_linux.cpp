#include "lagoral/ui/system_locale_watcher.h"

#include <QString>
#include <QStringList>
#include <system_error>

namespace lagoral::ui {

SystemLocaleWatcher::SystemLocaleWatcher(std::vector<std::filesystem::path> files,
                                         std::function<void()> onChange, QObject* parent)
    : QObject(parent), files_(std::move(files)), onChange_(std::move(onChange)) {
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &SystemLocaleWatcher::handleChange);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this,
          &SystemLocaleWatcher::handleChange);
  watch();
}

void SystemLocaleWatcher::handleChange() {
  // Watch afresh before reading: see watch().
  watch();
  onChange_();
}

void SystemLocaleWatcher::watch() {
  // A watch belongs to the file it was set on, not to the path: a file
  // replaced by rename, a link replaced by a regular file, or a link turned
  // to another target keeps a stale watch that no longer sees the path's
  // file. So every watch is dropped and set again on each notice.
  const QStringList watched = watcher_.files() + watcher_.directories();
  if (!watched.isEmpty()) watcher_.removePaths(watched);
  QStringList wanted;
  for (const auto& file : files_) {
    // The folder tells of files created, removed or replaced; the file itself
    // (through a link, its target) of changes written in place.
    for (const auto& path : {file.parent_path(), file}) {
      const QString name = QString::fromStdString(path.string());
      std::error_code error;
      if (!wanted.contains(name) && std::filesystem::exists(path, error)) wanted << name;
    }
  }
  if (!wanted.isEmpty()) watcher_.addPaths(wanted);
}

}  // namespace lagoral::ui
