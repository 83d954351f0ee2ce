#pragma once
// The notice of changed system settings: on this platform a change of the
// files that set the system locale (written in place, replaced, created or
// removed). Each change calls onChange, which reloads the decimal separator.

#include <QFileSystemWatcher>
#include <QObject>
#include <filesystem>
#include <functional>
#include <vector>

namespace lagoral::ui {

class SystemLocaleWatcher : public QObject {
  Q_OBJECT

public:
  SystemLocaleWatcher(std::vector<std::filesystem::path> files, std::function<void()> onChange,
                      QObject* parent = nullptr);

private:
  void handleChange();
  void watch();

  std::vector<std::filesystem::path> files_;
  std::function<void()> onChange_;
  QFileSystemWatcher watcher_;
};

}  // namespace lagoral::ui
