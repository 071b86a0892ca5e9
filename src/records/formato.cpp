// ClsFormato: building a format from its rows, its positions and length,
// and recognising and checking a record with it.
#include "records/formato.h"

#include "records/campo.h"
#include "records/indice_registro.h"
#include "records/tabla.h"

#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <limits>

namespace kovel::registros {

namespace {

// UCase(Trim(texto)) = ciego, without making the upper-cased copy when the
// text is ASCII (the identifying codes are).
bool coincideIdentificador(const std::string& p_strTexto, const std::string& p_strCiego)
{
    // A view on the caller's text: only blanks are dropped at both ends, and nothing is copied.
    std::string_view t = p_strTexto;
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    bool ascii = true;
    for (char c : t)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    // One byte from 0x80 up is enough to take the slower way, since the loop below folds only a to
    // z and would miss letters such as ñ.
    if (!ascii)
        return text::ucaseTrim(p_strTexto) == p_strCiego;
    // p_strCiego is compared as it stands, so it must already be trimmed and in upper case: " ab1
    // " matches "AB1" but never "ab1".
    if (t.size() != p_strCiego.size())
        return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i] >= 'a' && t[i] <= 'z' ? static_cast<char>(t[i] - 'a' + 'A') : t[i];
        if (c != p_strCiego[i])
            return false;
    }
    return true;
}

} // namespace

ClsFormato::ClsFormato()
{
    ErrorTrap trap;
    trap.step("Initialize Formato", [&] { m_colCampos = Collection::create(); });
}

void ClsFormato::strNombre(const std::string& p_strNombre)
{
    m_strNombre = text::ucaseTrim(p_strNombre);
}

// Builds a field from a row and puts it at the end, or before the element keyed p_strClave when
// one is given. False means the row was refused or an error was trapped; in both cases the
// collection gets no new element from this call.
bool ClsFormato::booAgregarCampo(const CollectionPtr& p_colFila, const std::string& p_strFormato,
                                 const std::string& p_strTablaBD, const std::string& p_strClave)
{
    bool agregado = false;
    ErrorTrap trap;
    trap.step("Agregar Campo", [&] {
        auto campo = std::make_shared<ClsCampo>();
        if (!campo->booAsignarPropiedades(p_colFila, p_strFormato, p_strTablaBD))
            return;
        if (text::trim(campo->strNombreCampo()).empty())
            throw RuntimeError(err::InvalidArgument, "Falta el nombre de un campo del formato '" + p_strFormato
                                                         + "' de la tabla '" + p_strTablaBD + "'.");
        // Stored under the base type, as tables are, so that the walks can ask any element for its
        // kind before casting.
        const Value item = Value::object<ElementoFormato>(campo);
        if (p_strClave.empty()) {
            m_colCampos->add(item, campo->strNombreCampo());
        } else {
            const auto posicion = m_colCampos->indexOf(p_strClave);
            if (!posicion)
                throw RuntimeError(err::InvalidArgument, "Invalid procedure call or argument");
            m_colCampos->addBefore(item, *posicion, campo->strNombreCampo());
        }
        agregado = true;
    });
    return agregado;
}

// A null table or one without a name is ignored without an error. The name becomes the key by
// which AgregarCampoTabla finds the table, so this call has to come first.
void ClsFormato::AgregarTabla(const std::shared_ptr<clsTabla>& p_objTabla)
{
    ErrorTrap trap;
    trap.step("Agregar Tabla", [&] {
        if (!p_objTabla || p_objTabla->strNombre().empty())
            return;
        m_colCampos->add(Value::object<ElementoFormato>(p_objTabla), p_objTabla->strNombre());
    });
}

// p_intRestantes is set only when everything worked; after a trapped error it keeps the caller's
// value, and there is no other sign of failure in the return.
void ClsFormato::AgregarCampoTabla(const std::string& p_strTabla, const CollectionPtr& p_colFila,
                                   const std::string& p_strFormato, const std::string& p_strTablaBD,
                                   std::int16_t& p_intRestantes)
{
    ErrorTrap trap;
    trap.step("Agregar Tabla_Campo ", [&] {
        auto tabla = comoTabla(m_colCampos->item(p_strTabla));
        tabla->AgregarCampo(p_colFila, p_strFormato, p_strTablaBD);
        const std::int32_t restantes = tabla->intCamposEsperados();
        // The range is checked before narrowing: 40000 expected fields would otherwise turn into a
        // negative 16-bit number. The field has been handed to the table by then.
        if (restantes < std::numeric_limits<std::int16_t>::min() || restantes > std::numeric_limits<std::int16_t>::max())
            throw RuntimeError(err::Overflow, "Overflow");
        p_intRestantes = static_cast<std::int16_t>(restantes);
    });
}

// Hands one position, starting at 1, through the elements in collection order, so the order in
// which fields and tables were added matters. The first element that answers false ends the walk,
// and those before it have already been processed. A format without elements gives true.
bool ClsFormato::booAgregar_LngIni_Campos()
{
    bool correcto = false;
    ErrorTrap trap;
    trap.step("Longitud Inicial Campo", [&] {
        std::int32_t posicion = 1;
        for (const auto& e : *m_colCampos) {
            auto elem = elemento(e.value);
            const bool bien = elem->strTipoObjeto() == "CAMPO"
                                  ? comoCampo(e.value)->booAgregar_LngIni_Campos(false, posicion, 0)
                                  : comoTabla(e.value)->booAgregar_LngIni_Campos(posicion);
            if (!bien)
                return;
        }
        correcto = true;
    });
    return correcto;
}

std::int32_t ClsFormato::lnglongitud() const
{
    // Summed in 64 bits so that many large elements cannot overflow before the check below, which
    // answers 0 for a total outside 32 bits.
    std::int64_t suma = 0;
    for (const auto& e : *m_colCampos) {
        // Each element has its own step: one that throws adds nothing and the rest still count.
        // The result can then be shorter than the real format.
        ErrorTrap::silent().step("", [&] {
            // The static casts do no check of their own. They rely on booEsCampo being true for
            // ClsCampo objects only and false for clsTabla ones.
            const ElementoFormato& elem = elementoEn(e.value);
            suma += elem.booEsCampo() ? static_cast<const ClsCampo&>(elem).lngLongRealCampo()
                                      : static_cast<const clsTabla&>(elem).lngLongRealTabla();
        });
    }
    if (suma < std::numeric_limits<std::int32_t>::min() || suma > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(suma);
}

// Goes through all elements even after finding a table, so an item of the wrong type anywhere
// makes the answer false.
bool ClsFormato::booTieneTabla() const
{
    bool tiene = false;
    ErrorTrap trap;
    trap.step("booTieneTabla", [&] {
        for (const auto& e : *m_colCampos)
            if (elemento(e.value)->strTipoObjeto() != "CAMPO")
                tiene = true;
    });
    return tiene && trap.ok();
}

// Adds one entry to the list, keyed by the format's name, holding that name and "TAB" or an empty
// text. A format without elements returns false before the list is even looked at, so a null list
// is an error only for a format that has some.
bool ClsFormato::booExiste_Si_No_Tabla(const CollectionPtr& p_colLista) const
{
    bool hecho = false;
    ErrorTrap trap;
    trap.step("Formato-Tabla", [&] {
        if (m_colCampos->empty())
            return;
        if (!p_colLista)
            throw RuntimeError(err::ObjectRequired, "Object required");
        auto entrada = Collection::create();
        entrada->add(Value(m_strNombre), m_strNombre);
        entrada->add(Value(booTieneTabla() ? "TAB" : ""), "TAB");
        p_colLista->add(entrada, m_strNombre);
        hecho = true;
    });
    return hecho;
}

// Every field marked as defining the type must hold its code; the first mismatch decides. With
// codes "01" and "A", a record holding "01" and "b" is not this format's. Tables are skipped, and
// a format with no such field recognises any record, so callers trying several formats should mind
// the order.
bool ClsFormato::booIdentificarRegistro(const std::string& p_strRegistro) const
{
    bool identifica = false;
    ErrorTrap trap;
    trap.step("Identificar Registro", [&] {
        for (const auto& e : *m_colCampos) {
            const ElementoFormato& elem = elementoEn(e.value);
            if (!elem.booEsCampo())
                continue;
            const auto& campo = static_cast<const ClsCampo&>(elem);
            if (!campo.booDefineTipo())
                continue;
            if (!coincideIdentificador(campo.strExtraerValor(p_strRegistro, 0), campo.strCampoCiego()))
                return;
        }
        identifica = true;
    });
    return identifica;
}

bool ClsFormato::booVerificarRegistro(const std::string& p_strRegistro, const CollectionPtr& p_Errores,
                                      clsInformeErrores* p_objInforme, bool p_booValidarNum) const
{
    IndiceRegistro indice(p_strRegistro);
    bool correcto = true;
    for (const auto& e : *m_colCampos) {
        bool bien = false;
        // A new trap for each element, so an error in one does not keep the others from being
        // checked and adding their problems to p_Errores.
        ErrorTrap trap;
        trap.step("Verificar Registro", [&] {
            const ElementoFormato& elem = elementoEn(e.value);
            bien = elem.booEsCampo()
                       ? static_cast<const ClsCampo&>(elem).booVerificarRegistro(p_strRegistro, 0, p_Errores,
                                                                                  p_objInforme, p_booValidarNum)
                       : static_cast<const clsTabla&>(elem).booVerificarRegistro(p_strRegistro, 0, p_Errores,
                                                                                  p_objInforme, p_booValidarNum);
        });
        // bien starts false on each turn, so an element that throws counts as incorrect, just like
        // one that reports a problem.
        if (!bien)
            correcto = false;
    }
    return correcto;
}

void ClsFormato::EliminarErroresTipo(const std::string& /*p_strRegistro*/,
                                     const CollectionPtr& /*p_colModificaciones*/) const
{
}

// Adds a line with one blank and then one line per element: with separator ";", a field FECHA of
// format CAB gives "CAB;FECHA;CAMPO". Lines added before an error stay in the list, so p_Datos is
// complete only when the result is true.
bool ClsFormato::booFicheroFormato(const std::string& p_strSeparador, const CollectionPtr& p_Datos) const
{
    bool hecho = false;
    ErrorTrap trap;
    trap.step("Fichero Formato", [&] {
        if (!p_Datos)
            throw RuntimeError(err::ObjectRequired, "Object required");
        p_Datos->add(Value(" "));
        for (const auto& e : *m_colCampos)
            p_Datos->add(Value(m_strNombre + p_strSeparador + e.key + p_strSeparador
                               + elemento(e.value)->strTipoObjeto()));
        hecho = true;
    });
    return hecho;
}

} // namespace kovel::registros
