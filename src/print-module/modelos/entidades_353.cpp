// The group's entity list of model 353: entities in record order, one barcode
// record per entity (the dominant one first), the entity slots of the print
// and internet values, and the entity rows of the group's printed pages.
#include "print-module/modelos/cls_declaracion353.h"

#include "print-module/comun/contador_cajas.h"
#include "print-module/core/principal.h"

#include "common/fcc.h"
#include "objects/gestor_objetos.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/recordset.h"
#include "platform/text.h"
#include "platform/value.h"

namespace modelos {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;
namespace text = kovel::text;

namespace {

// Dependent entities a form page shows; the annex pages take the rest.
constexpr std::size_t kEntidadesFormulario = 18;

} // namespace

// Appends the entity to colEntidades, whose order fixes the record numbers and page rows used
// below. The pointer is stored, so the list shares the entity with the caller. A null pointer
// raises before push_back and leaves the list as it was; the other methods dereference the
// elements without testing them.
bool clsDeclaracion353::booAddEntidad(std::shared_ptr<tormik::clsEntidad>& p_objEntidad)
{
    kovel::ErrorTrap trap;
    trap.step("booAddEntidad", [&] {
        if (!p_objEntidad) throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
        colEntidades.push_back(p_objEntidad);
    });
    return trap.ok();
}

// The dominant entity is not in colEntidades, hence the 1 added: three dependent entities give 4,
// and an empty list still gives 1.
std::int32_t clsDeclaracion353::lngTotEntidades() { return static_cast<std::int32_t>(colEntidades.size()) + 1; }

// Builds the barcode record of one entity by writing its data into the shared "_PDF" values of
// DEC_353 and then obtaining the map from them. Number 1 is the dominant entity, read from the
// return itself; number 2 onwards are the elements of colEntidades. Each call overwrites the
// values of the one before, so p_colValores holds one entity's record at a time.
bool clsDeclaracion353::booObtenerMAC_FIC_Ent(std::int32_t p_lngEntidad, CollectionPtr& p_colValores,
                                              CollectionPtr& p_MAC_FIC)
{
    const char* titulo = "ObtenerMAC_FIC_Ent";
    // Before the return is read or written: whether the map kept from the
    // last call was made from it as it is.
    const bool booVigente = m_mapaFichero.booVigente(objComun, p_colValores);
    kovel::ErrorTrap trap;
    std::string strTipo, strNIF, strNumLiq;
    Currency curRdo, curParticip;
    trap.step(titulo, [&] {
        if (p_lngEntidad == 1) {
            strTipo = strValor(p_colValores, "DEC_353", "TIPO_ENT_DOM");
            strNIF = strValor(p_colValores, "DEC_353", "NIF_DOM");
            curRdo = curValor(p_colValores, "DEC_353", "RDO_322_DOM");
            curParticip = curValor(p_colValores, "DEC_353", "PARTICIP_DOM");
            strNumLiq = strValor(p_colValores, "DEC_353", "NUM_LIQ_DOM");
        } else {
            // With two dependent entities the valid numbers are 1 to 3: number 3 passes, as 3 - 1
            // is not above 2, and reads index 1, while number 4 raises. The first test also stops
            // zero and negative numbers before the cast to an unsigned type.
            if (p_lngEntidad < 2 || static_cast<std::size_t>(p_lngEntidad - 1) > colEntidades.size())
                throw kovel::RuntimeError(kovel::err::SubscriptOutOfRange, "Subscript out of range");
            const tormik::clsEntidad& entidad = *colEntidades[static_cast<std::size_t>(p_lngEntidad - 2)];
            strTipo = entidad.strValor("TIPO_ENT");
            strNIF = entidad.strValor("NIF");
            curRdo = FCC::curPAN_MEM(entidad.strValor("RDO_322"), 2);
            curParticip = FCC::curPAN_MEM(entidad.strValor("PARTICIP"), 3);
            strNumLiq = entidad.strValor("NUM_LIQ");
        }
    });
    std::string strSigno = "+";
    trap.step(titulo, [&] {
        // The sign travels in SIGNO_RDO_PDF, so the amount itself is kept without one: -150
        // becomes "-" and 150. A zero result keeps the "+".
        if (curRdo < Currency()) {
            strSigno = "-";
            curRdo = curAbs(curRdo);
        }
    });
    std::string strRdo, strParticip;
    trap.step(titulo, [&] {
        // A zero amount stays an empty text and is not written as zeros. The scales 2 and 3 match
        // those used when the entity's texts were converted above.
        if (curRdo != Currency()) strRdo = FCC::strQuitarPuntoDecimal(FCC::strMEM_FIC(curRdo, 2));
        if (curParticip != Currency()) strParticip = FCC::strQuitarPuntoDecimal(FCC::strMEM_FIC(curParticip, 3));
    });
    trap.step(titulo, [&] {
        const CollectionPtr dec = p_colValores->collection("DEC_353");
        // One write after the other; after the first entity they are the
        // instance's last properties and are changed in their places.
        objGestorObjetos->AsignarValores("DEC_353",
                                         {{"TIPO_ENT_PDF", Value(strTipo)},
                                          {"NIF_PDF", Value(strNIF)},
                                          {"SIGNO_RDO_PDF", Value(strSigno)},
                                          {"RDO_322_PDF", Value(strRdo)},
                                          {"PARTICIP_PDF", Value(strParticip)},
                                          {"NUM_LIQ_PDF", Value(strNumLiq)},
                                          {"CONT_ENT_PDF", Value(p_lngEntidad)}},
                                         dec);
    });
    bool booResultado = false;
    // The map is asked for only after the entity's values are in place, since it is made from
    // p_colValores. The booVigente passed here was taken before those writes, which change that
    // same collection.
    trap.step(titulo,
              [&] { booResultado = m_mapaFichero.booObtener(objComun, booVigente, p_colValores, p_MAC_FIC); });
    return booResultado;
}

// Fills the "_XML" values for one entity slot of the form and obtains the print map from them. The
// numbering differs from booObtenerMAC_FIC_Ent: here 1 is the first dependent entity, at index 0,
// and the dominant one has no number.
bool clsDeclaracion353::booObtenerMAC_IMP_Ent(std::int32_t p_lngEntidad, CollectionPtr& p_colValores,
                                              CollectionPtr& p_MAC_IMP)
{
    const char* titulo = "ObtenerMAC_IMP_Ent";
    const bool booVigente = m_mapaImpresion.booVigente(objComun, p_colValores);
    kovel::ErrorTrap trap;
    std::string strNIF, strRdo, strNumLiq;
    Currency curParticip;
    trap.step(titulo, [&] {
        // This return leaves only the step, not the method. An unused slot is therefore still
        // written below, with empty texts and a zero share, so it does not keep the data of the
        // slot before it. With five entities, slot 6 comes out blank; slot 19 does so however many
        // there are.
        if (p_lngEntidad < 1 || static_cast<std::size_t>(p_lngEntidad) > colEntidades.size() ||
            static_cast<std::size_t>(p_lngEntidad) > kEntidadesFormulario)
            return;
        const tormik::clsEntidad& entidad = *colEntidades[static_cast<std::size_t>(p_lngEntidad - 1)];
        strNIF = entidad.strValor("NIF");
        strRdo = FCC::strMEM_PAN(FCC::curPAN_MEM(entidad.strValor("RDO_322"), 2), true, 2, true);
        curParticip = FCC::curPAN_MEM(entidad.strValor("PARTICIP"), 3);
        strNumLiq = entidad.strValor("NUM_LIQ");
    });
    trap.step(titulo, [&] {
        const CollectionPtr dec = p_colValores->collection("DEC_353");
        objGestorObjetos->AsignarValores("DEC_353",
                                         {{"NIF_XML", Value(strNIF)},
                                          {"RDO_322_XML", Value(strRdo)},
                                          {"PARTICIP_XML", Value(curParticip)},
                                          {"NUM_LIQ_XML", Value(strNumLiq)}},
                                         dec);
    });
    bool booResultado = false;
    trap.step(titulo,
              [&] { booResultado = m_mapaImpresion.booObtener(objComun, booVigente, p_colValores, p_MAC_IMP); });
    return booResultado;
}

// Gives the counter of a DEC_353 property, kept by name after the first lookup because the page
// lists ask for the same names on every row.
std::int32_t clsDeclaracion353::lngContadorEntidad(const std::string& p_strPropiedad)
{
    const CollectionPtr definiciones = objGestorObjetos ? objGestorObjetos->Objetos() : nullptr;
    if (!definiciones) return objGestorObjetos->lngContador("DEC_353", p_strPropiedad);
    // The definitions are loaded once into a collection of their own: known
    // by it and by their number.
    if (m_colDefinicionesContadores.lock() != definiciones || m_intDefinicionesContadores != definiciones->count()) {
        m_colContadores.clear();
        m_colDefinicionesContadores = definiciones;
        m_intDefinicionesContadores = definiciones->count();
    }
    if (const auto it = m_colContadores.find(p_strPropiedad); it != m_colContadores.end()) return it->second;
    // A lookup that shows a box is asked again next time, and shows it again.
    const auto cajas = tormik::ContadorCajas::Instalar();
    const std::int32_t lngContador = objGestorObjetos->lngContador("DEC_353", p_strPropiedad);
    cajas->Retirar();
    if (cajas->lngCajas == 0) m_colContadores.emplace(p_strPropiedad, lngContador);
    return lngContador;
}

// Reads the ANEXO mark of a page, trimmed and in upper case, so "s " also counts as "S". A page
// without a row gives an empty text, while a closed database or a failed query throws; callers
// need to run it inside a trap step.
std::string clsDeclaracion353::strAnexoPagina(const std::string& p_strPagina)
{
    const auto& db = tormik::Principal::dtbLectura;
    if (!db) throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
    kovel::db::DbError err;
    auto rs = db->openRecordset("SELECT ANEXO FROM MI_DEFIMP_PAGINAS WHERE ID_PAGINA = ?",
                                kovel::db::RecordsetType::ForwardOnly, err, {Value(p_strPagina)});
    if (!rs) throw kovel::RuntimeError(err.number, err.description);
    return rs->eof() ? std::string() : text::ucaseTrim(rs->field("ANEXO").toText());
}

// Adds the entity rows of one page to p_colDatosListado, under the list name that belongs to a
// form page or to an annex page. The return is false if a step failed.
bool clsDeclaracion353::booCargar_Listado_Entidades(CollectionPtr& p_colDatosListado, const std::string& p_strPagina)
{
    const char* titulo = "Cargar Listado Entidades";
    kovel::ErrorTrap trap;
    bool booAnexo = false;
    // If the lookup raises, booAnexo stays false and the page is filled as a form page.
    trap.step(titulo, [&] { booAnexo = strAnexoPagina(p_strPagina) == "S"; });
    const std::string strLista = booAnexo ? "ANEXOENTIDADES" : "ENTIDADESREGESP";
    // The two ranges meet at index 18, so no entity is repeated or lost between form and annex.
    // With 25 entities the form takes indexes 0 to 17 and the annex 18 to 24, seven rows. With
    // ten, an annex page starts at 18 and ends at 10, so the loop does not run.
    const std::size_t desde = booAnexo ? kEntidadesFormulario : 0;
    const std::size_t hasta = booAnexo ? colEntidades.size() : std::min(colEntidades.size(), kEntidadesFormulario);
    bool booInternet = false;
    trap.step(titulo, [&] { booInternet = objComun.booInternet(); });

    CollectionPtr colFilas = Collection::create();
    for (std::size_t i = desde; i < hasta; ++i) {
        // A row joins colFilas only after its last property, so an error midway leaves no
        // half-filled row in the list.
        trap.step(titulo, [&] {
            const tormik::clsEntidad& entidad = *colEntidades[i];
            CollectionPtr colFila = Collection::create();
            for (std::int32_t n = 1; n <= entidad.lngTotProp(); ++n) {
                const std::string strPropiedad = entidad.strPropiedad(n);
                const Value valor(entidad.strValor(strPropiedad));
                // An internet filing keys the value by its "_XML" twin; the
                // page's list fields name the entity property itself, so the
                // row carries it under that counter as well (else the list of
                // an internet copy could not be printed).
                if (booInternet) colFila->add(valor, "K_" + std::to_string(lngContadorEntidad(strPropiedad + "_XML")));
                const std::string strClave = "K_" + std::to_string(lngContadorEntidad(strPropiedad));
                // Both names may lead to the same counter; the test avoids adding that key twice.
                // Nothing is lost, as both entries carry the same value.
                if (!colFila->contains(strClave)) colFila->add(valor, strClave);
            }
            colFilas->add(colFila);
        });
    }
    // The list is added even when it has no rows, with its DATOS and an empty TOTALES collection.
    trap.step(titulo, [&] {
        CollectionPtr colLista = Collection::create();
        colLista->add(colFilas, "DATOS");
        colLista->add(Collection::create(), "TOTALES");
        p_colDatosListado->add(colLista, strLista);
    });
    return trap.ok();
}

} // namespace modelos
