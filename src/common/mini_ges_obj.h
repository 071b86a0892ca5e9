// clsMiniGesObj: a small in-memory store of object definitions filled by
// code. An object is a named set of typed properties (text "STR", currency
// "CUR", long "LNG", Boolean "BOO") with defaults and descriptive attributes;
// from a definition the store creates instances (value collections: one
// typed Value per property, keyed by property name) that the caller owns and
// hands back into every value operation. The store reads and writes single
// values with type checking, turns them into screen and SQL texts and back,
// validates whole instances, keeps them in INI sections and copies them to
// and from the controls of a window chosen by their tags.
//
// Each window's control manager keeps one store for its registrations. The
// store links Qt Core at most: the controls of a window are reached through
// the small VentanaControles interface, whose Qt implementation lives in
// common/widgets.
//
// Every operation traps its own failures (kovel::ErrorTrap): each failing
// step is shown in an information box titled with the operation's name, the
// operation goes on with its next step, and its result is False or the empty
// value of its type. No exception leaves an operation.
#pragma once

#include "platform/collection.h"
#include "platform/currency.h"

#include <cstdint>
#include <string>

// The controls of one window as the store's screen transfer sees them: the
// controls in the order the window lists them (1-based), each with its tag
// and, for the controls that have one, an editable text.
class VentanaControles {
public:
    virtual ~VentanaControles() = default;

    virtual int lngNumeroControles() const = 0;
    // The control's tag as it stands; "" when it has none.
    virtual std::string strTag(int p_lngControl) const = 0;
    // False when the control has no text to read (or to set); a text the
    // control cannot take may throw kovel::RuntimeError, which the transfer
    // reports as the failure of that control.
    virtual bool booLeerTexto(int p_lngControl, std::string& p_strTexto) const = 0;
    virtual bool booEscribirTexto(int p_lngControl, const std::string& p_strTexto) = 0;
};

class clsMiniGesObj {
public:
    clsMiniGesObj();

    // ---- Definitions ----------------------------------------------------

    bool booAgregarObjeto(const std::string& p_strObjeto, const std::string& p_strDescripcion,
                          const std::string& p_strTabla);
    // p_strSeparadorBD "SIN_DEFINIR" stands for the type's own separator
    // ("'" for STR and BOO, none for CUR and LNG). The presentation values
    // after the separator may be left out by callers that have none.
    bool booAgregarPropiedad(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                             const std::string& p_strDescripcion, const std::string& p_strTipo,
                             bool p_booObligatorio, const std::string& p_strValorDefecto,
                             const std::string& p_strCampoBD = "",
                             const std::string& p_strSeparadorBD = "SIN_DEFINIR",
                             const std::string& p_strNaturaleza = "", bool p_booCampoCodigo = false,
                             const std::string& p_strAlineacion = "", std::int32_t p_lngAnchoVisual = 0,
                             std::int32_t p_lngAnchoImpresion = 0, const std::string& p_strTitulo = "");

    // Nature and type codes.
    std::string strNaturaleza_Carpeta() const { return "CAR"; }
    std::string strNaturaleza_Fichero() const { return "FIC"; }
    std::string strTipoString() const { return "STR"; }
    std::string strTipoCurrency() const { return "CUR"; }
    std::string strTipoLong() const { return "LNG"; }
    std::string strTipoBoolean() const { return "BOO"; }

    // ---- Instances and typed values -------------------------------------

    // Replaces p_colValores with a new value collection holding the defaults.
    bool booCrearObjeto(const std::string& p_strObjeto, kovel::CollectionPtr& p_colValores);

    // Accessor pairs: the getter takes (values, object, property), the
    // setter the same and the new value. A setter stores nothing when the
    // property is not of its type; the entry it replaces moves to the end.
    void booValor(const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
                  const std::string& p_strPropiedad, bool p_booNuevo);
    void strValor(const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
                  const std::string& p_strPropiedad, const std::string& p_strNuevo);
    void curValor(const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
                  const std::string& p_strPropiedad, kovel::Currency p_curNuevo);
    void lngValor(const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
                  const std::string& p_strPropiedad, std::int32_t p_lngNuevo);

    bool booValor(const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
                  const std::string& p_strPropiedad);
    std::string strValor(const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
                         const std::string& p_strPropiedad);
    kovel::Currency curValor(const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
                             const std::string& p_strPropiedad);
    std::int32_t lngValor(const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
                          const std::string& p_strPropiedad);

    // The value as it stands in an SQL statement, without its separator
    // (strPropiedadSeparadorBD gives the text that goes on both sides).
    std::string strValorSQL(const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
                            const std::string& p_strPropiedad);
    // The screen text of the value and its reading back.
    std::string strValorPAN(const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
                            const std::string& p_strPropiedad);
    void strValorPAN(const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
                     const std::string& p_strPropiedad, const std::string& p_strNuevo);

    // ---- Definition queries ---------------------------------------------

    std::string strObjetoTabla(const std::string& p_strObjeto);
    // New collections (without keys), in definition order.
    kovel::CollectionPtr colPropiedades(const std::string& p_strObjeto);
    kovel::CollectionPtr colCamposBD(const std::string& p_strObjeto, bool p_booSoloDefinidos);
    // The items joined with ", ".
    std::string strObtenerCamposSelect(const kovel::CollectionPtr& p_colCampos);

    std::string strPropiedadDescripcion(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strPropiedadValorDefecto(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strPropiedadCampoBD(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strPropiedadCampoBD_Definido(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strPropiedadSeparadorBD(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strPropiedadTipo(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strPropiedadNaturaleza(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strPropiedadAlineacion(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strPropiedadTitulo(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    bool booPropiedadObligatorio(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::int32_t lngPropiedadAnchoVisual(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::int32_t lngPropiedadAnchoImpresion(const std::string& p_strObjeto, const std::string& p_strPropiedad);

    // The property's possible-value collection itself (not a copy); nullptr
    // for an unknown object or property.
    kovel::CollectionPtr colValoresPosibles(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    bool booAgregarValorPosible(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                const std::string& p_strCodigo, const std::string& p_strDescripcion);

    // ---- Whole instances --------------------------------------------------

    // Empties p_colErrores and fills it with one record (CAMPO, DESCRIPCION,
    // ERROR) per problem; True when none was found and nothing failed.
    bool booValidarObjeto(const std::string& p_strObjeto, const kovel::CollectionPtr& p_colValores,
                          const kovel::CollectionPtr& p_colErrores);
    void AgregarError(const std::string& p_strCampo, const std::string& p_strDescripcion,
                      const std::string& p_strError, const kovel::CollectionPtr& p_colErrores);
    void MostrarError(const std::string& p_strTitulo, const kovel::CollectionPtr& p_colError);

    // One INI section per instance (the object's name when p_strSeccion is
    // empty), one key per property holding its screen text.
    bool booINI_Objeto_Cargar(const std::string& p_strObjeto, kovel::CollectionPtr& p_colValores,
                              const std::string& p_strFicheroINI, const std::string& p_strSeccion);
    bool booINI_Objeto_Guardar(const std::string& p_strObjeto, const kovel::CollectionPtr& p_colValores,
                               const std::string& p_strFicheroINI, const std::string& p_strSeccion);

    // Transfer between value collections (p_colObjetosValores: one value
    // collection per object, keyed by object name) and the controls of a
    // window whose tag is "$OBJETO:PROPIEDAD".
    void MEM_PAN(const kovel::CollectionPtr& p_colObjetosValores, VentanaControles* p_frmVentana);
    void PAN_MEM(VentanaControles* p_frmVentana, kovel::CollectionPtr& p_colObjetosValores,
                 const kovel::CollectionPtr& p_colObjetos);

    // Adds many definitions from records (OBJETO, DESCRIPCION, PROPIEDADES).
    bool booCargarObjetos(const kovel::CollectionPtr& p_colObjetos);

private:
    bool booTipoCorrecto(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                         const std::string& p_strTipo, bool& p_booCampoCodigo);
    std::string strAtributoPropiedad(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                     const std::string& p_strAtributo);
    // The property definition record, or a thrown lookup failure.
    kovel::CollectionPtr colDefinicionPropiedad(const std::string& p_strObjeto,
                                                const std::string& p_strPropiedad) const;
    std::string strTagControl(const VentanaControles& p_frmVentana, int p_lngControl) const;
    bool booAnalizarTag(const std::string& p_strTag, std::string& p_strObjeto, std::string& p_strPropiedad) const;

    // Object definition records keyed by object name.
    kovel::CollectionPtr colObjetos;
};
