// clsgestorObjetos: the object-definition manager. It reads every row of an
// objects table once (the main program's OBJETOS, the print module's
// MI_OBJETOS), keeps one clsDefinicionObjeto per object for its whole life,
// and answers, by object and property name, every question about a
// property. It creates object instances and reads and writes their typed
// values with a check of the value's type, and turns instances into print
// maps, file maps and box tables.
//
// An instance is a keyed collection of typed values keyed by property name
// (LNG a 32-bit long, CUR a Currency, BOO a bool, STR a string), owned by
// the caller and shared by reference: every operation reads and changes the
// very collection it is handed, and the manager keeps no reference to it.
//
// The box index maps "K_" + box number to the object and property that fill
// that box; the first property that claims a number keeps it.
//
// Every operation traps its own failures, shows each in an information box
// titled after the operation, goes on where it can, and returns its empty
// result (false, 0, "", nullptr) when anything failed. The exceptions are
// the silent box-number lookups and enumeration, and the version properties,
// which trap nothing.
#pragma once

#include "objects/definicion_objeto.h"
#include "platform/collection.h"
#include "platform/database.h"
#include "platform/value.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class clsgestorObjetos {
public:
    clsgestorObjetos();

    // The definitions keyed by object name, in ascending name order. A
    // caller may replace the collection; the box index is not rebuilt then.
    kovel::CollectionPtr Objetos() const { return m_colObjetos; }
    void Objetos(kovel::CollectionPtr p_colObjetos) { m_colObjetos = std::move(p_colObjetos); }

    // ---- Instances and typed values ----
    // Fills p_Lista with one {PROPIEDAD, DESCRIPCION, VALOR} entry per property.
    void ListaValores(const std::string& p_strObjeto, const kovel::CollectionPtr& p_Valores,
                      const kovel::CollectionPtr& p_Lista, const std::string& p_strIdioma);
    // Copies the property's value into p_valor when p_valor holds a value of
    // the property's memory type (its "declared type"); otherwise shows the
    // mismatch and leaves it unchanged. Always false: callers rely on
    // p_valor and on the boxes shown.
    bool RecuperarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad, kovel::Value& p_valor,
                        const kovel::CollectionPtr& p_Objeto);
    bool RecuperarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad, std::int32_t& p_lngValor,
                        const kovel::CollectionPtr& p_Objeto);
    bool RecuperarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                        kovel::Currency& p_curValor, const kovel::CollectionPtr& p_Objeto);
    bool RecuperarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad, bool& p_booValor,
                        const kovel::CollectionPtr& p_Objeto);
    bool RecuperarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad, std::string& p_strValor,
                        const kovel::CollectionPtr& p_Objeto);
    // Replaces the property's value when p_valor has the property's memory
    // type; never adds a property the instance does not hold. Always false.
    bool AsignarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad, const kovel::Value& p_valor,
                      const kovel::CollectionPtr& p_Objeto);
    // Writes several properties of one instance: the same as AsignarValor
    // for each in turn (the same checks and boxes, and the same instance
    // left, order included). When the instance ends with those very
    // properties, in that order, as such a call leaves it, and every value
    // has its property's type, each value is changed in its place: moving
    // them to the end one after the other would give back the same order.
    bool AsignarValores(const std::string& p_strObjeto,
                        const std::vector<std::pair<std::string, kovel::Value>>& p_colValores,
                        const kovel::CollectionPtr& p_Objeto);
    // Empties the instance and fills it with every property's default.
    bool booCrearObjeto(const std::string& p_strObjeto, const kovel::CollectionPtr& p_Objeto);
    bool booVacio(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                  const kovel::CollectionPtr& p_Objeto);
    // "K_" + print counter into p_strClave when the counter is not 0.
    bool booContador(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                     const kovel::CollectionPtr& p_Objeto, std::string& p_strClave);
    kovel::Value varValorDefecto(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    bool booErrorDatoObligatorio(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                 const kovel::CollectionPtr& p_Objeto);

    // ---- Attribute queries ----
    bool booAdmiteNegativo(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::int32_t lngContadorAlternativo(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strTipoMemoria(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strTipoExterno(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strTipoSalida(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strModalidad(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strTag(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    bool booSubPartida(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::int32_t lngContador(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::int32_t lngPartida(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    // The definition's 16-bit number of decimals, published as a long.
    std::int32_t intDecimales(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strTipoDato(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::int32_t lngNumero(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::int32_t lngLongitudExterna(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::int32_t lngLongitudSalida(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strDescripcion(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                               const std::string& p_strIdioma);

    // ---- Version of the library ----
    std::int16_t VersionMajor() const { return 1; }
    std::int16_t VersionMinor() const { return 0; }
    std::int16_t VersionRevision() const { return 0; }
    // The folder the library was loaded from (the running program's folder).
    std::string VersionPath() const;

    // ---- Loading ----
    // Reads every object of p_strTabla of the open database. True when every
    // definition loaded; a definition that failed half-way keeps the rows
    // taken before the failure.
    bool booCargarGestorObjetos(const std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strTabla);
    // Empties the list and fills it with the object's property names (CAMPO
    // as stored) in definition order; an unknown object leaves it as it was.
    void ObtenerListaPropiedades(const std::string& p_strObjeto, const kovel::CollectionPtr& p_Lista);
    // Writes "<name>=<value>" per property to <p_strRuta>/ZEV_<object>.TXT in
    // the ANSI code page, private to the user. Silent.
    void MostrarValoresObjeto(const std::string& p_strRuta, const kovel::CollectionPtr& p_Valores,
                              const std::string& p_strObjeto);

    // ---- Output forms, copies, enumeration ----
    bool booObtenerObjetoyPropiedadPorPartida(std::int32_t p_lngPartida, std::string& p_strObjeto,
                                              std::string& p_strPropiedad);
    bool booExisteNumeroPartida(std::int32_t p_lngPartida);
    bool booObtenerMAC_IMP(const kovel::CollectionPtr& p_ValoresObjeto, const std::string& p_strNombreObjeto,
                           const kovel::CollectionPtr& p_MAC_IMP, bool p_booUtilizarContadorAlternativo = false,
                           const std::string& p_strIdioma = "C");
    bool booObtenerMAC_FIC(const kovel::CollectionPtr& p_ValoresObjeto, const std::string& p_strNombreObjeto,
                           const kovel::CollectionPtr& p_MAC_FIC,
                           const kovel::Value& p_booUtilizarContadorAlternativo = kovel::Value(false));
    // The same, each entry handed to a writer (see clsEscritorMapa), so that
    // a map of several objects can be written after a mold.
    bool booObtenerMAC_IMP(const kovel::CollectionPtr& p_ValoresObjeto, const std::string& p_strNombreObjeto,
                           clsEscritorMapa& p_MAC_IMP, bool p_booUtilizarContadorAlternativo,
                           const std::string& p_strIdioma);
    bool booObtenerMAC_FIC(const kovel::CollectionPtr& p_ValoresObjeto, const std::string& p_strNombreObjeto,
                           clsEscritorMapa& p_MAC_FIC, const kovel::Value& p_booUtilizarContadorAlternativo);
    // The mold kept under a name for the maps a caller writes (see
    // clsEscritorMapa); nullptr when there is none yet. The manager only
    // keeps it: a mold never changes what a map holds, only how fast it is
    // written.
    kovel::CollectionPtr colMoldeMapa(const std::string& p_strNombre) const;
    void MoldeMapa(const std::string& p_strNombre, kovel::CollectionPtr p_colMolde);
    // Recreates the destination from the definition and copies into it every
    // property the source holds; a property the source lacks keeps its
    // default.
    bool booCopiarObjeto(const std::string& p_strObjeto, const kovel::CollectionPtr& p_ObjOrigen,
                         const kovel::CollectionPtr& p_objDestino);
    // Adds a copy of the source collection's instance under the object name
    // to the destination collection; false when nothing was added.
    bool booAgregarObjeto_Col(const std::string& p_strObjeto, const kovel::CollectionPtr& p_colObjetosOrigen,
                              const kovel::CollectionPtr& p_colObjetosDestino);
    bool booAgregarObjetos(const kovel::CollectionPtr& p_colDestino);
    std::int32_t lngNumObjetos();
    std::string strNombreObjeto(std::int32_t p_lngNum);
    // {CAMPO, VAR_XML} of every property marked as an XML variable, or
    // nullptr when the object has no definition.
    kovel::CollectionPtr colObtenerCamposVariableXML(const std::string& p_strObjeto);
    bool booAsignarVariablesXML(const std::string& p_strObjeto, std::int32_t p_lngDeclaracion,
                                const kovel::CollectionPtr& p_colObjeto);
    bool booObtenerTablaPartidas(const kovel::CollectionPtr& p_ValoresObjeto, const std::string& p_strNombreObjeto,
                                 const kovel::CollectionPtr& p_TablaPartidas, bool p_booTexto = false);
    bool booAgregarItemTablaPartidas(std::int16_t p_lngPartida, const std::string& p_strObjeto,
                                     const std::string& p_strPropiedad, const kovel::CollectionPtr& p_colValoresObjeto,
                                     const kovel::CollectionPtr& p_colPartidas);

private:
    // The definition of an object; throws 5 when there is none.
    std::shared_ptr<clsDefinicionObjeto> definicion(const std::string& p_strObjeto) const;
    // Runs p_f on the object's definition inside a trap titled p_strTitulo.
    template <class F>
    bool conDefinicion(const char* p_strTitulo, const std::string& p_strNombreObjeto, F&& p_f) const;
    bool booCrearDefinicionObjeto(const std::string& p_strObjeto, const kovel::CollectionPtr& p_colFilas);
    bool booAgregarIndicePartida(std::int32_t p_lngPartida, const std::string& p_strObjeto,
                                 const std::string& p_strPropiedad);
    // The attribute query of a definition under the manager's failure title.
    template <class R, class F>
    R consulta(const std::string& p_strObjeto, const char* p_strTitulo, R p_vacio, F&& p_consulta);
    // AsignarValores in place, when it can be done so without a box; false
    // (nothing written) otherwise.
    bool booAsignarEnSuSitio(const std::string& p_strObjeto,
                             const std::vector<std::pair<std::string, kovel::Value>>& p_colValores,
                             const kovel::CollectionPtr& p_Objeto);
    // The type check shared by reading and writing.
    static bool booTipoCompatible(const kovel::Value& p_valor, const std::string& p_strTipo);

    kovel::CollectionPtr m_colObjetos;
    kovel::CollectionPtr m_colIndicePartidas;
    std::map<std::string, kovel::CollectionPtr, std::less<>> m_colMoldes;
    // The last few places where definition() found a name (only a guess:
    // the key at the place is compared before it is taken).
    struct LugarDefinicion {
        std::string nombre;
        int lugar = 0;
    };
    mutable std::array<LugarDefinicion, 8> m_colLugares;
    mutable std::size_t m_lngSiguienteLugar = 0;
};
