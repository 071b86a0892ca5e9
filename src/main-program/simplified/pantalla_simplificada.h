// FrmPantallaSimplificada: what the screens of the simplified-regime returns
// 310 and 391 add to the model-screen frame: the model object they edit
// (DEC_310 or DEC_391), the mid-2010 argument of their recalculation (the
// program's flag on 310 screens, never on 391 ones), writing one property of
// the working copy, the pick lists of codes (headings, extensions, seasons)
// and the save a screen makes before it opens a module window.
#pragma once

#include "main-program/declarations/window/pantalla_modelo.h"

#include "platform/collection.h"
#include "platform/value.h"

#include <string>

class ctlTextBox;

class FrmPantallaSimplificada : public FrmPantallaModelo {
    Q_OBJECT
public:
    FrmPantallaSimplificada(const std::string& p_strFormulario, const std::string& p_strModelo,
                            QWidget* parent = nullptr);

    const std::string& strModelo() const { return m_strModelo; }
    const std::string& strObjeto() const { return m_strObjeto; }

protected:
    bool booSemestreCalculos() const override;

    // The formatted box bound to the property of the model object (or of
    // another object), or nullptr.
    ctlTextBox* CajaDe(const std::string& p_strPropiedad);
    ctlTextBox* CajaDe(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    void Asignar(const std::string& p_strPropiedad, const kovel::Value& p_Valor);
    std::string TextoModelo(const std::string& p_strPropiedad) { return Texto(m_strObjeto, p_strPropiedad); }

    // The pick list of codes and descriptions with the title in the
    // screen's language; False when nothing was chosen.
    bool booElegir(const kovel::CollectionPtr& p_Lista, const char* p_strTituloCas, const char* p_strTituloEus,
                   std::string& p_strCodigo, std::string& p_strDescripcion);
    // The extensions of a special heading (LISTA_EPIGRAFES_ESPECIALES, the
    // code bound as a value; the agricultural ones only when asked), as a
    // pick list; nullptr when the query failed.
    kovel::CollectionPtr Extensiones(const std::string& p_strCodigo, bool p_booAgricolas);

    // Next (True) or Previous after a save that lets the screen close.
    void Pasar(bool p_booSiguiente);

    // The save before a module window opens: True when the screen saved.
    // The screen then hands back, whatever happens later, the return as it
    // was stored, and from now on updates it.
    bool booGuardarParaDetalle();

private:
    std::string m_strModelo;
    std::string m_strObjeto;
};
