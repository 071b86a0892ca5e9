// The parameter entry window: one row per parameter definition (caption,
// input, and a "..." file chooser for file rows), pre-filled with what was
// accepted last time, written to "~FicPar.ini" on acceptance. Laid out in
// twips (15 a pixel) as designed.
#pragma once

#include "platform/collection.h"
#include "print-support/gmi/ventana_parametros.h"

#include <QDialog>

#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace gmi {

class frmCargarParametros : public QDialog, public VentanaParametros {
public:
    frmCargarParametros();

    void colPlantillaForm(const kovel::CollectionPtr& p_col) override { m_colPlantillaForm = p_col; }
    void booValdef(bool p_boo) override { m_booValdef = p_boo; }
    bool booCrearControles() override;
    void MostrarModal() override { exec(); }
    bool booAceptar() const override { return m_booAceptar; }
    std::string strFicheroINI() const override { return m_strFicheroINI; }

    const kovel::CollectionPtr& colValores() const { return m_colValores; }
    // Height of the window in twips after the rows were built.
    int altoTwips() const { return m_altoTwips; }
    QPushButton* cmdAceptar() const { return m_cmdAceptar; }
    QPushButton* cmdCancelar() const { return m_cmdCancelar; }
    // The inputs of the rows, in row order.
    const std::vector<QWidget*>& entradas() const { return m_entradas; }

    // Writing the row values; also the Accept button's action.
    void Aceptar();
    // Replaces the file dialog of the "..." buttons (tests).
    void seleccionarFichero(std::function<std::string()> p_dialogo) { m_dialogo = std::move(p_dialogo); }

protected:
    std::string strIdiomaFichero() const;
    void closeEvent(QCloseEvent* e) override;

private:
    kovel::CollectionPtr m_colPlantillaForm;
    kovel::CollectionPtr m_colValores = kovel::Collection::create();
    bool m_booValdef = false;
    bool m_booAceptar = false;
    std::string m_strFicheroINI;
    int m_altoTwips = 2325;
    QPushButton* m_cmdAceptar = nullptr;
    QPushButton* m_cmdCancelar = nullptr;
    std::vector<QWidget*> m_entradas;
    // The text boxes that show a value cut, with the text shown.
    std::map<QWidget*, QString> m_cortados;
    std::function<std::string()> m_dialogo;
};

// Installs the entry window and the system's default printer for the
// parameter manager.
void instalarVentanasParametros();

} // namespace gmi
