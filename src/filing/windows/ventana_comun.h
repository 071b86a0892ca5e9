// What the filing manager's small windows share: their layout in twips (15
// a pixel, the unit they were designed in), the one yield to the window
// system that each of their updates makes, and the place the progress
// windows take: centred across, one window height above the vertical centre.
#pragma once

#include <QRect>

#include <cmath>

class QFrame;
class QWidget;

namespace gpre {

inline constexpr double kTwipsPorPixel = 15.0;

inline int px(double p_dblTwips) { return static_cast<int>(std::lround(p_dblTwips / kTwipsPorPixel)); }
inline QRect twips(double l, double t, double w, double h) { return QRect(px(l), px(t), px(w), px(h)); }

// The windows' type: Liberation Sans 8, which has the metrics of the sans
// serif the windows were laid out for, so captions fit their twips.
void PonerLetraDiseno(QWidget* p_Ventana);

// Lets the window system repaint and run pending clicks and timer ticks,
// once. Counted, so that tests can hold each update to one yield.
void Ceder();
long cesionesHechas();

// The light-grey panel (224, 224, 224) without border the windows group
// their controls on, named "Fra", at the place given.
QFrame* PanelGris(QWidget* p_Padre, const QRect& p_Sitio);

// In the centre of the screen.
void Centrar(QWidget* p_Ventana);

// Top edge = (screen height - window height) / 2 - window height.
void ColocarSobreCentro(QWidget* p_Ventana);

} // namespace gpre
