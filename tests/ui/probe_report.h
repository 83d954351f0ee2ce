#pragma once
// The real window program under a desktop setting: what its probe
// (screen_probe.cpp) reports, one "key=value" line each.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <map>

namespace lagoral::ui::testing {

struct ProbeReport {
  std::map<QString, QString> values;
  // Every control's rectangle in its parent, and in the client area.
  std::map<QString, QRect> places, inClient;
  QImage shot;  // the client area, as the program drew it
  int exitCode = -1;
  // The probe's waits that ran out: what each waited for, what it last saw.
  QStringList waitsRanOut;

  QString value(const char* key) const {
    const auto it = values.find(key);
    return it == values.end() ? QString() : it->second;
  }
};

// Runs the probe with environment (NAME=value each) on top of this process's
// own, without Qt's scaling settings; through wrapper (a command that runs
// its arguments, as xvfb-run does) when one is given.
inline ProbeReport RunProbe(const QStringList& environment, const QStringList& wrapper = {}) {
  QTemporaryDir dir;
  const QString shot = dir.filePath("client.png");
  QProcess probe;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name :
       {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING"})
    env.remove(name);
  for (const QString& setting : environment)
    env.insert(setting.section('=', 0, 0), setting.section('=', 1));
  env.insert("LAGORAL_PROBE_SHOT", shot);
  probe.setProcessEnvironment(env);
  if (wrapper.isEmpty()) {
    probe.start(LAGORAL_SCREEN_PROBE, {});
  } else {
    probe.start(wrapper.front(), wrapper.mid(1) << LAGORAL_SCREEN_PROBE);
  }
  ProbeReport report;
  // The probe closes the window once it has reported; ctest's limit guards
  // against one that never does.
  if (!probe.waitForFinished(-1)) return report;
  report.exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
  const QString out = QString::fromUtf8(probe.readAllStandardOutput());
  for (const QString& line : out.split('\n', Qt::SkipEmptyParts)) {
    const QString key = line.section('=', 0, 0), value = line.section('=', 1);
    if (key == "wait-ran-out") {
      report.waitsRanOut << value;
      continue;
    }
    if (key != "control") {
      report.values[key] = value;
      continue;
    }
    const QStringList f = value.split(' ');
    if (f.size() != 9) continue;
    report.places[f[0]] = QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt());
    report.inClient[f[0]] = QRect(f[5].toInt(), f[6].toInt(), f[7].toInt(), f[8].toInt());
  }
  report.shot.load(shot);
  report.shot = report.shot.convertToFormat(QImage::Format_RGB32);
  return report;
}

// Whether the probe ended normally and each of its waits saw what it waited
// for: a report taken after a wait ran out describes a window that was never
// ready.
inline ::testing::AssertionResult Finished(const ProbeReport& report) {
  if (report.exitCode != 0 || !report.waitsRanOut.isEmpty())
    return ::testing::AssertionFailure()
           << "probe exit code " << report.exitCode << "; waits that ran out: "
           << (report.waitsRanOut.isEmpty() ? QStringLiteral("none")
                                            : report.waitsRanOut.join(QStringLiteral(" / ")))
                  .toStdString();
  return ::testing::AssertionSuccess();
}

}  // namespace lagoral::ui::testing
