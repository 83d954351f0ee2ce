#pragma once
// What screen readers get: roles for the controls that draw themselves
// (labels as static text, pictures as graphics, panels as groups), the main
// window named by the application's title with its caption as description,
// and the names and descriptions the layout gives its controls
// (lagoral/layout/screen_reader_texts.h).

#include <QMetaObject>
#include <QObject>
#include <map>
#include <string_view>

namespace lagoral::ui {

// Gives the main window (of the class mainWindow), labels, pictures and panels
// their accessible roles. Call it before the window has a caption: a screen
// reader may ask for the window's interface as soon as it has one, and Qt
// keeps the first answer.
void InstallScreenReaderInterfaces(const QMetaObject& mainWindow);

// controls: the window's controls by their layout names.
void NameForScreenReaders(const std::map<std::string_view, QObject*>& controls);

}  // namespace lagoral::ui
