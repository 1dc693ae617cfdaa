#pragma once
// The program's start-up after the application object exists: the style, the main window with its
// creation handler (the login runs inside it), then the window shown maximised and the message loop.
class QApplication;

int ProgramiCalistir(QApplication &uygulama);
