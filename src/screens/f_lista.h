// F_LISTA: the code pick list. A modal window in which the user picks one
// entry of a code list by its code or its description: a two-column grid
// (code centred, description), two options that sort it by code or by
// description, and Accept / Cancel. clsGestorPantallas::
// booDesplegarListaDescripciones fills its members, shows it and reads the
// result; each call makes a new window, so nothing carries over.
//
// Entries are keyed collections offering "CODIGO", "DES_CAS" and "DES_EUS";
// only the description of the window's language is read. Accept, Enter and
// a double click on a row take the highlighted row (after any sorting);
// Cancel, Esc and the close box leave booAceptar False with both texts
// empty. An empty list disables Accept and the grid.
//
// Layout in twips (15 a pixel): window 5460 x 3540; the grid grows with the
// window, the options follow its bottom edge, the buttons its bottom and
// right edges (clsManejadorControles).
#pragma once

#include "platform/collection.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class FlexGrid;
class QPushButton;
class QRadioButton;
class clsManejadorControles;

class F_LISTA : public QDialog {
    Q_OBJECT
public:
    explicit F_LISTA(QWidget* parent = nullptr);
    ~F_LISTA() override;

    // Set before the window is shown.
    std::string strTitulo = "Norvelako Zudu Rudaveda";
    std::string strIdioma = "C";
    std::int32_t lngAncho = 0;   // twips; 0 keeps the designed width
    std::int32_t lngAlto = 0;    // twips; 0 keeps the designed height
    std::string strDescripcionOption1;   // blank: the language's own caption
    std::string strDescripcionOption2;
    bool booOrdenable = true;
    kovel::CollectionPtr Lista;

    // Read after it has closed.
    bool booAceptar = false;
    std::string strCodigo;
    std::string strDescripcion;

    FlexGrid* grdLista = nullptr;
    std::array<QRadioButton*, 2> opt{};
    std::array<QPushButton*, 2> cmd{};

    // The designed size in twips.
    static constexpr int kAnchoDisenado = 5460;
    static constexpr int kAltoDisenado = 3540;

    // Esc and the close box come here: they cancel as Cancel does.
    void reject() override;
    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Cargar();
    void cmdClick(int p_intIndex);
    void optClick(int p_intIndex);
    void grdListaSelChange();

    std::unique_ptr<clsManejadorControles> m_Manejador;
    bool m_booCargado = false;
};
