/*
 * Breaks a text greedily at spaces, taking each run of spaces with the word after it and measuring
 * the whole candidate line.
 */
#include "lagoral/ui/word_break.h"

namespace lagoral::ui {

QStringList BreakIntoLines(const QString& text, int width,
                           const std::function<int(const QString&)>& textWidth) {
  QStringList lines;
  QString line;
  bool lineHasWord = false;
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n) {
    const qsizetype spacesStart = i;
    while (i < n && text[i] == u' ') ++i;
    const qsizetype wordStart = i;
    while (i < n && text[i] != u' ') ++i;
    const QString spaces = text.mid(spacesStart, wordStart - spacesStart);
    const QString word = text.mid(wordStart, i - wordStart);
    if (word.isEmpty()) {  // trailing spaces: invisible, kept with the last line
      line += spaces;
      break;
    }
    const QString candidate = line + spaces + word;
    // A line's first word is never refused, so one wider than width stands whole. At a break the
    // spaces before the word are dropped.
    if (lineHasWord && textWidth(candidate) > width) {
      lines.append(line);
      line = word;
    } else {
      line = candidate;
    }
    lineHasWord = true;
  }
  lines.append(line);
  return lines;
}

}  // namespace lagoral::ui
