#pragma once
// The program's start-up after the application object exists: the style, the main window with its
// creation handler (the login runs inside it), then the window shown maximised and the message loop.
class QApplication;
class QCoreApplication;
class QTranslator;

namespace zi::ui {

int ProgramiCalistir(QApplication &uygulama);

// Qt's own texts (the file dialog of "Excel Kaydet", the edit boxes' context menus, the calendar) in
// Turkish, from the Qt translations installed on the system. Returns the translator, owned by `uygulama`,
// or nullptr where none is installed: those texts then stay in English.
QTranslator *QtCevirileriniKur(QCoreApplication &uygulama);

} // namespace zi::ui
