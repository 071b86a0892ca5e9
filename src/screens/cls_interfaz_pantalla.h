// clsInterfazPantalla: the bindings of one screen (which control shows which
// property of which object) and the transfers between that screen's
// controls and a return's object instances. Each binding row holds eight
// texts by position: PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE,
// TIPOCONTROL, FORMATO, ALINEACION; Controles keeps them under their field
// key (OBJETO_PROPIEDAD, upper-cased and trimmed).
//
// Every transfer builds, per field, a fresh working format: the named format
// copied from the manager and completed from the property's definition, so
// every field has a length and decimals and the stored formats never change.
// A field that fails (a missing control, an object or property missing from
// the data) is reported and skipped, the other fields still move, and the
// transfer answers False.
#pragma once

#include "platform/collection.h"
#include "platform/value.h"

#include <string>

class QObject;
class QWidget;
class clsGestorPantallas;
class clsgestorObjetos;

class clsInterfazPantalla {
public:
    std::string strPantalla;
    kovel::CollectionPtr Controles = kovel::Collection::create();
    clsGestorPantallas* GestorPantallas = nullptr;   // the manager outlives its items

    const std::string& strKey() const { return strPantalla; }

    // The screen texts of all bound fields in binding order, joined by tabs.
    std::string strMEM_GRID(const kovel::CollectionPtr& p_Valores, clsgestorObjetos& p_GestorObjetos,
                            clsGestorPantallas* p_GestorPantallas, const std::string& p_strIdioma);
    // The same texts appended to p_colValoresListado; an empty value.
    kovel::Value MEM_LIST(const kovel::CollectionPtr& p_Valores, clsgestorObjetos& p_GestorObjetos,
                          clsGestorPantallas* p_GestorPantallas, const std::string& p_strIdioma,
                          const kovel::CollectionPtr& p_colValoresListado);
    // Sets up every bound control (length, format, alignment, accepted
    // characters, the property's description as tool tip).
    bool booPAN_INI(QWidget* p_Form, clsgestorObjetos& p_GestorObjetos, const std::string& p_strIdioma);
    // Objects to screen and screen to objects.
    bool booMEM_PAN(QWidget* p_Form, const kovel::CollectionPtr& p_Valores, clsgestorObjetos& p_GestorObjetos,
                    const std::string& p_strIdioma);
    bool booPAN_MEM(QWidget* p_Form, const kovel::CollectionPtr& p_Valores, clsgestorObjetos& p_GestorObjetos,
                    const std::string& p_strIdioma);
    // The control bound to the object's property on this screen.
    bool booObtenerControl(QWidget* p_Form, const std::string& p_strObjeto, const std::string& p_strPropiedad,
                           QObject*& p_Control);

private:
    enum Modo { kPanIni = 0, kMemPan = 1, kPanMem = 2, kMemGrid = 3, kMemList = 4 };
    bool booTransferir(QWidget* p_Form, const kovel::CollectionPtr& p_Valores, clsgestorObjetos& p_GestorObjetos,
                       int p_intModo, std::string& p_strTexto, const std::string& p_strIdioma,
                       const kovel::CollectionPtr& p_colLista);
};
