#include "lagoral/ui/application_title.h"

#include <QChar>
#include <QList>

namespace lagoral::ui {

QString ApplicationTitle(const QString& programPath) {
  QString name = programPath.mid(programPath.lastIndexOf(QLatin1Char('/')) + 1);
  if (const qsizetype dot = name.indexOf(QLatin1Char('.')); dot >= 0) name.truncate(dot);
  // By character, not by UTF-16 unit: the first character may lie outside the BMP.
  QList<uint> characters = name.toUcs4();
  for (qsizetype i = 1; i < characters.size(); ++i) characters[i] = QChar::toLower(characters[i]);
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                           characters.size());
}

}  // namespace lagoral::ui
