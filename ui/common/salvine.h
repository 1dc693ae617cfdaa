#pragma once
// The program's own visual style "Salvine": a warm light palette with a burgundy accent over Qt's Fusion
// style, and a small style sheet for the panels, buttons and boxes of the windows. Tab bars are left to
// the tab badge painter, which is installed above it.
#include <QPalette>
#include <QString>

class QApplication;
class QStyle;

namespace zi::ui {

QPalette SalvinePaleti();
QString SalvineStilSayfasi();

// The application's style: the tab badge painter over "Salvine". The caller owns the result until it
// hands it to QApplication::setStyle.
QStyle *SalvineStiliOlustur();

// Installs the style, its palette and its style sheet on the application.
void SalvineUygula(QApplication &uygulama);

} // namespace zi::ui
