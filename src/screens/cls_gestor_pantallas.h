// clsGestorPantallas: the screen manager. It keeps in memory the three
// screen-definition tables of the read database, one item per screen:
//   Interfaces   INTERFACES_PAN          which control shows which object
//                                        property (clsInterfazPantalla)
//   Definiciones DEFINICIONES_PAN        the captions in Spanish and Basque
//                                        (clsDefinicionPantalla)
//   Formatos     INTERFACES_PAN_FORMATOS the named input formats (clsFormato)
// each keyed by screen (or format) name. The "_Campos" lists fix the columns
// read and their positions in a row, the "_CamposOrdenacion" lists the order
// rows arrive in, the "_Tablas" lists the table read.
//
// A data-entry screen prepares itself in its load handler, in this order:
//   Definiciones()->item(name).objectAs<clsDefinicionPantalla>()
//       ->booInicializarPantalla(form, language, true);
//   InicializarInterfaz(form, objects, name, language);
//   DesHabilitar(...) for each field that starts disabled;
// and moves values with booMEM_PAN / booPAN_MEM of its item of Interfaces.
//
// The manager owns its items; they hold a plain pointer back to it.
// Everything runs on the user-interface thread.
#pragma once

#include "platform/collection.h"
#include "platform/value.h"
#include "screens/cls_formato.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class F_INICIO;
class QObject;
class QWidget;
class clsgestorObjetos;

class clsGestorPantallas {
public:
    clsGestorPantallas();
    // Its items point back to it, so it stays where it was made.
    clsGestorPantallas(const clsGestorPantallas&) = delete;
    clsGestorPantallas& operator=(const clsGestorPantallas&) = delete;

    // The collections, shared with the caller; a set replaces the manager's.
    kovel::CollectionPtr Interfaces() const { return m_Interfaces; }
    void Interfaces(kovel::CollectionPtr c) { m_Interfaces = std::move(c); }
    kovel::CollectionPtr Interfaces_Campos() const { return m_Interfaces_Campos; }
    void Interfaces_Campos(kovel::CollectionPtr c) { m_Interfaces_Campos = std::move(c); }
    kovel::CollectionPtr Interfaces_CamposOrdenacion() const { return m_Interfaces_CamposOrdenacion; }
    void Interfaces_CamposOrdenacion(kovel::CollectionPtr c) { m_Interfaces_CamposOrdenacion = std::move(c); }
    kovel::CollectionPtr Interfaces_Tablas() const { return m_Interfaces_Tablas; }
    void Interfaces_Tablas(kovel::CollectionPtr c) { m_Interfaces_Tablas = std::move(c); }
    kovel::CollectionPtr Definiciones() const { return m_Definiciones; }
    void Definiciones(kovel::CollectionPtr c) { m_Definiciones = std::move(c); }
    kovel::CollectionPtr Definiciones_Campos() const { return m_Definiciones_Campos; }
    void Definiciones_Campos(kovel::CollectionPtr c) { m_Definiciones_Campos = std::move(c); }
    kovel::CollectionPtr Definiciones_CamposOrdenacion() const { return m_Definiciones_CamposOrdenacion; }
    void Definiciones_CamposOrdenacion(kovel::CollectionPtr c) { m_Definiciones_CamposOrdenacion = std::move(c); }
    kovel::CollectionPtr Definiciones_Tablas() const { return m_Definiciones_Tablas; }
    void Definiciones_Tablas(kovel::CollectionPtr c) { m_Definiciones_Tablas = std::move(c); }
    kovel::CollectionPtr Formatos() const { return m_Formatos; }
    void Formatos(kovel::CollectionPtr c) { m_Formatos = std::move(c); }
    kovel::CollectionPtr Formatos_Campos() const { return m_Formatos_Campos; }
    void Formatos_Campos(kovel::CollectionPtr c) { m_Formatos_Campos = std::move(c); }
    kovel::CollectionPtr Formatos_CamposOrdenacion() const { return m_Formatos_CamposOrdenacion; }
    void Formatos_CamposOrdenacion(kovel::CollectionPtr c) { m_Formatos_CamposOrdenacion = std::move(c); }
    kovel::CollectionPtr Formatos_Tablas() const { return m_Formatos_Tablas; }
    void Formatos_Tablas(kovel::CollectionPtr c) { m_Formatos_Tablas = std::move(c); }

    // Reads the three tables (formats, bindings, captions) through any
    // storage object that offers booRecuperarDatos (clsInterfazAlmacDAO36).
    // True when all three loaded; a missing format is shown and the load
    // goes on; a duplicate field key or two screen names differing only in
    // letter case make it False.
    template <class Almacenamiento>
    bool booCargarGestorPantallas(Almacenamiento& p_InterfazAlmacenamiento)
    {
        return booCargar([&](const kovel::CollectionPtr& campos, const kovel::CollectionPtr& tablas,
                             const kovel::CollectionPtr& opciones, const kovel::CollectionPtr& orden,
                             const kovel::CollectionPtr& datos) {
            return p_InterfazAlmacenamiento.booRecuperarDatos(campos, tablas, opciones, orden, datos);
        });
    }

    // A new splash window, neither loaded nor shown.
    void ObtenerPantallaInicio(std::unique_ptr<F_INICIO>& p_Form);

    // The code pick list (F_LISTA) over p_Lista, modal. True when the user
    // accepted a row: its code and description are handed back; otherwise
    // both come back empty. An empty title shows the authority's name.
    // Sizes in twips (0 keeps the designed one); blank option captions take
    // the language's own.
    bool booDesplegarListaDescripciones(const kovel::CollectionPtr& p_Lista, const std::string& p_strIdioma,
                                        std::string& p_strCodigo, std::string& p_strDescripcion,
                                        const std::string& p_strTitulo = "", std::int32_t p_lngAncho = 0,
                                        std::int32_t p_lngAlto = 0, bool p_booOrdenable = true,
                                        const std::string& p_strCaptionOption1 = "",
                                        const std::string& p_strCaptionOption2 = "");

    // Bound-field operations on the control that shows an object's property
    // on a screen. A screen that is not loaded, or a property it does not
    // bind, gives one box and changes nothing; the rest is silent.
    void Enfocar(const std::string& p_strObjeto, const std::string& p_strPropiedad, QWidget* p_Form,
                 const std::string& p_strInterfaz);
    void Habilitar(const std::string& p_strObjeto, const std::string& p_strPropiedad, QWidget* p_Form,
                   const std::string& p_strInterfaz);
    // Disabled, out of the tab order; a formatted text box ends light yellow.
    void DesHabilitar(const std::string& p_strObjeto, const std::string& p_strPropiedad, QWidget* p_Form,
                      const std::string& p_strInterfaz);
    void Vaciar(const std::string& p_strObjeto, const std::string& p_strPropiedad, QWidget* p_Form,
                const std::string& p_strInterfaz);
    void EnviarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                     const kovel::Value& p_strValor, QWidget* p_Form, const std::string& p_strInterfaz);
    bool booObtenerReferenciaControl(QWidget* p_Form, const std::string& p_strInterfaz,
                                     const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                     QObject*& p_Control);

    // Gives every control declaring strIdioma the language, then sets up
    // the screen's bound controls from their formats and properties.
    void InicializarInterfaz(QWidget* p_Form, clsgestorObjetos& p_GestorObjetos, const std::string& p_strInterfaz,
                             const std::string& p_strIdioma);
    // OBJETO_PROPIEDAD, both upper-cased and trimmed.
    std::string strClaveCampoInterfaz(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    // True for an empty name or a loaded format (trimmed, any letter case).
    bool booExisteFormato(const std::string& p_strFormato);
    // Copies the loaded format named exactly p_strFto (not trimmed) into
    // p_Fto, all but lngNumeroMaximoDigitos.
    void CopiarFormato(const std::string& p_strFto, clsFormato& p_Fto);

    using RecuperarDatos =
        std::function<bool(const kovel::CollectionPtr&, const kovel::CollectionPtr&, const kovel::CollectionPtr&,
                           const kovel::CollectionPtr&, const kovel::CollectionPtr&)>;

private:
    bool booCargar(const RecuperarDatos& p_Recuperar);
    bool booCargarFormatos(const kovel::CollectionPtr& p_Formatos, const kovel::CollectionPtr& p_Campos,
                           const kovel::CollectionPtr& p_Tablas, const kovel::CollectionPtr& p_CamposOrdenacion,
                           const RecuperarDatos& p_Recuperar);
    bool booCargarInterfaces(const kovel::CollectionPtr& p_Interfaces, const kovel::CollectionPtr& p_Campos,
                             const kovel::CollectionPtr& p_Tablas, const kovel::CollectionPtr& p_CamposOrdenacion,
                             const RecuperarDatos& p_Recuperar);
    bool booCargarDefiniciones(const kovel::CollectionPtr& p_Definiciones, const kovel::CollectionPtr& p_Campos,
                               const kovel::CollectionPtr& p_Tablas, const kovel::CollectionPtr& p_CamposOrdenacion,
                               const RecuperarDatos& p_Recuperar);
    // Reads a table's rows into p_Datos after emptying p_Destino.
    bool booLeerTabla(const char* p_strTitulo, const kovel::CollectionPtr& p_Destino,
                      const kovel::CollectionPtr& p_Campos, const kovel::CollectionPtr& p_Tablas,
                      const kovel::CollectionPtr& p_CamposOrdenacion, const RecuperarDatos& p_Recuperar,
                      kovel::CollectionPtr& p_Datos);
    bool booAgregarElemento(const kovel::CollectionPtr& p_Coleccion, const kovel::Value& p_Elemento,
                            const std::string& p_strKey);
    void AsignarIdiomaControles(QWidget* p_Form, const std::string& p_strIdioma);

    kovel::CollectionPtr m_colOpciones;
    kovel::CollectionPtr m_Interfaces;
    kovel::CollectionPtr m_Interfaces_Campos;
    kovel::CollectionPtr m_Interfaces_CamposOrdenacion;
    kovel::CollectionPtr m_Interfaces_Tablas;
    kovel::CollectionPtr m_Definiciones;
    kovel::CollectionPtr m_Definiciones_Campos;
    kovel::CollectionPtr m_Definiciones_CamposOrdenacion;
    kovel::CollectionPtr m_Definiciones_Tablas;
    kovel::CollectionPtr m_Formatos;
    kovel::CollectionPtr m_Formatos_Campos;
    kovel::CollectionPtr m_Formatos_CamposOrdenacion;
    kovel::CollectionPtr m_Formatos_Tablas;
};
