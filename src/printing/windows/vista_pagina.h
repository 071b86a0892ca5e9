// VistaPagina: the part of a page-viewing window that the preview and the
// document viewer share, built into the window it is given: the top strip
// (sheet number and description, the two top buttons), the page area with
// the page picture, the move pad and the page bar (first, previous, next,
// last, print and find buttons around the page-number box).
//
// It draws nothing and loads nothing: the window draws a page and hands the
// picture over. What it does itself is what both windows do alike:
// - keeps the page picture's place in twips (15 to a pixel) and moves it by
//   the pad (1500 twips a step, unbounded; "CE" centres it at Top 10) or by
//   dragging it with the left button, the grabbed point staying under the
//   pointer;
// - sees the window's key presses before its controls: Page Up and Page Down
//   without Shift, Ctrl or Alt run the previous and next buttons when these
//   are enabled, and are consumed either way; Enter in the page box asks the
//   window for the typed page; the box selects its text on entry and asks
//   the window to show the current page again when left;
// - sets the page bar from the page shown and the page count (the
//   navigation table of estadoNavegacion).
#pragma once

#include <QObject>
#include <QPoint>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QFrame;
class QImage;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace impresion {

inline constexpr int kTwipsPixel = 15;
inline constexpr std::int32_t kPasoMover = 1500;
inline constexpr std::int32_t kArribaInicial = 300;
inline constexpr std::int32_t kArribaCentrada = 10;

// The page bar's buttons after a page was asked for: index 0 first, 1
// previous, 2 next, 3 last, 4 print, 6 find (5 unused).
struct EstadoNavegacion {
    bool boton[7] = {};
};
// p_booMostrada: the page asked for was within 1..count (and so is shown).
EstadoNavegacion estadoNavegacion(std::int32_t p_lngPagina, std::int32_t p_lngNumPaginas, bool p_booMostrada);

// The page a navigation button (0 first, 1 previous, 2 next, 3 last) leads
// to from the page shown, kept within 1..count.
std::int32_t lngPaginaDestino(int p_intBoton, std::int32_t p_lngActual, std::int32_t p_lngNumPaginas);

// The page typed in the page box: the leading number (a lenient reading,
// halves to even) when it lies within 1..count; nothing otherwise, a number
// past 32 bits included.
std::optional<std::int32_t> lngPaginaTecleada(const std::string& p_strTexto, std::int32_t p_lngNumPaginas);

// The Left, in twips, that centres a page picture in the page area (widths
// in pixels): half the difference taken to a whole twip, halves to even, or
// 0 when the page is the wider.
std::int32_t lngIzquierdaCentrada(int p_intAnchoFondo, int p_intAnchoPagina);

// One click on a pad arrow, by its Tag (trimmed, upper-cased): "IZ" Left +
// 1500, "DE" Left - 1500, "AR" Top + 1500, "AB" Top - 1500, "CE" Top 10 and
// Left the centred one; any other tag changes nothing.
void MoverPorFlecha(const std::string& p_strTag, std::int32_t p_lngCentrada, std::int32_t& p_lngIzquierda,
                    std::int32_t& p_lngArriba);

class VistaPagina : public QObject {
    Q_OBJECT
public:
    // Builds the controls as children of the window and filters its events
    // from then on.
    explicit VistaPagina(QWidget* p_ventana);
    ~VistaPagina() override;

    QWidget* picArriba = nullptr;
    QLabel* lblNumHoja = nullptr;
    QLabel* lblDescripcionHoja = nullptr;
    QPushButton* cmd[2] = {};
    QWidget* picFondo = nullptr;
    QLabel* picPagina = nullptr;
    QFrame* fraBotones = nullptr;
    QPushButton* cmdPaginacion[7] = {};
    QLineEdit* txtPagina = nullptr;
    QWidget* picMover = nullptr;
    QLabel* imgMover[5] = {};
    QLabel* imgAzul[5] = {};

    // What the window does: a click on a top button or a page-bar button (also
    // Page Up / Page Down), Enter in the page box, leaving the page box.
    std::function<void(int)> alPulsarCmd;
    std::function<void(int)> alPulsarPaginacion;
    std::function<void()> alIntroPagina;
    std::function<void()> alSalirCajaPagina;

    // The page picture's place in twips.
    std::int32_t lngIzquierda() const { return m_lngIzquierda; }
    std::int32_t lngArriba() const { return m_lngArriba; }
    void Mover(std::int32_t p_lngIzquierda, std::int32_t p_lngArriba);

    // The drawn page becomes the picture (at the drawing's own size).
    void MostrarImagen(const QImage& p_imagen);
    // The starting place of a newly shown page: centred, Top 300.
    void Posicionar();
    // Every page-bar button off but find (the state while a page loads).
    void DeshabilitarNavegacion();
    void AplicarNavegacion(const EstadoNavegacion& p_estado);

    void imgMover_Click(int p_intIndex);
    void IniciarArrastre(Qt::MouseButtons p_botones, QPoint p_punto);
    void MoverArrastre(Qt::MouseButtons p_botones, QPoint p_punto);
    void TerminarArrastre();
    // A button released over the window itself.
    void FinArrastre() { m_booArrastrando = false; }
    bool booArrastrando() const { return m_booArrastrando; }

    // Lays the controls out for a window whose client area, from p_intArriba
    // down, is larger than the design size by dx and dy pixels. The top
    // buttons keep their right edges and grow to fit their captions.
    void Disponer(int p_intArriba, int p_intDx, int p_intDy);
    // The design size of the area, in pixels.
    static int intAnchoDiseno();
    static int intAltoDiseno();

protected:
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override;

private:
    void ResaltarFlecha(int p_intIndex);
    void Colocar();

    QWidget* m_ventana;
    std::int32_t m_lngIzquierda = 0;
    std::int32_t m_lngArriba = 0;
    bool m_booArrastrando = false;
    bool m_booMoviendo = false;
    QPoint m_puntoInicio;
};

} // namespace impresion
