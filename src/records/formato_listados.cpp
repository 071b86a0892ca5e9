// Listings of the loaded format set: table presence, grid rows, summaries,
// the fixed-width report (into lines, to the printer or to a file), data
// entries and the list-box listing of a master. They change no format.
#include "records/ancho_fijo.h"
#include "records/campo.h"
#include "records/formato.h"
#include "records/procesador_ficheros.h"
#include "records/tabla.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace kovel::registros {

namespace {

const std::string kRaya(100, '-');

bool esCampo(const Value& p_item) { return elemento(p_item)->strTipoObjeto() == "CAMPO"; }

void cabecera(const ClsFormato& p_objFormato, const CollectionPtr& p_col)
{
    p_col->add(Value(kRaya));
    p_col->add(Value("    Formato: " + p_objFormato.strNombre()));
    p_col->add(Value(kRaya));
}

std::string numero(std::int32_t p_lng) { return std::to_string(p_lng); }

std::string filaGrid(const ClsCampo& c)
{
    const std::string tab = "\t";
    return (c.lngContador() == 0 ? std::string("-") : numero(c.lngContador())) + tab + c.strNombreCampo() + tab +
           c.strTipoCampo() + tab + numero(c.intLongCampo()) + tab + c.strCampoCiego() + tab +
           (c.booDefineTipo() ? "S" : " ") + tab + c.strCampoDescripcion() + tab + (c.booObligatorio() ? "S" : " ") +
           tab + c.strObjeto() + tab + c.strPropiedad() + tab + c.strTipoVisor();
}

std::string lineaResumen(const ClsCampo& c)
{
    const std::string contador = numero(c.lngContador());
    return strAjustarAncho(3, contador, true) + strAjustarAncho(18, c.strNombreCampo(), true) +
           strAjustarAncho(1, text::left(c.strTipoCampo(), 1), true) + strAjustarAncho(1, "", true) +
           strAjustarAncho(2, numero(c.intLongCampo()), true) + strAjustarAncho(3, contador, true) +
           strAjustarAncho(6, c.strCampoCiego(), true) + strAjustarAncho(32, c.strCampoDescripcion(), true) +
           strAjustarAncho(15, c.strObjeto(), true) + strAjustarAncho(18, c.strPropiedad(), true);
}

std::string lineaInforme(const ClsCampo& c, std::int32_t p_lngFila, std::int16_t p_intNumCampo)
{
    const std::int32_t inicio = c.lngPosicionInicial(p_lngFila);
    const std::int32_t fin = static_cast<std::int32_t>(std::int64_t{inicio} + c.lngLongRealCampo() - 1);
    return strNumeroAncho(p_intNumCampo, 5) + " " + strNumeroAncho(inicio, 5) + " " + strNumeroAncho(fin, 5) + " " +
           strNumeroAncho(c.intLongCampo(), 5) + " " + strNumeroAncho(c.lngContador(), 5) + " " +
           strAjustarAncho(5, c.strTipoCampo(), true) + strAjustarAncho(10, c.strValorDefecto(), true) +
           strAjustarAncho(40, c.strNombreCampo(), true);
}

// Every field line in element order: plain fields with row 0, each table
// row by row; the callback gets the field, its row and the running number.
template <class F>
void cadaLinea(const ClsFormato& p_objFormato, F&& p_f)
{
    std::int16_t n = 0;
    for (const auto& [clave, v] : *p_objFormato.colCampos()) {
        if (esCampo(v)) {
            p_f(*comoCampo(v), 0, ++n);
            continue;
        }
        const auto t = comoTabla(v);
        for (std::int32_t fila = 1; fila <= t->lngFilas(); ++fila)
            for (const auto& [k, cv] : *t->colCampos()) p_f(*comoCampo(cv), fila, ++n);
    }
}

void ObtenerInforme(const ClsFormato& p_objFormato, const CollectionPtr& p_Datos)
{
    ErrorTrap trap;
    constexpr const char* titulo = "Obtener Informe";
    cabecera(p_objFormato, p_Datos);
    trap.step(titulo, [&] {
        cadaLinea(p_objFormato, [&](const ClsCampo& c, std::int32_t fila, std::int16_t n) {
            p_Datos->add(Value(lineaInforme(c, fila, n)));
        });
    });
    p_Datos->add(Value(""));
    p_Datos->add(Value("    Formato: " + p_objFormato.strNombre() + "  tiene longitud de Registro " +
                       numero(p_objFormato.lnglongitud())));
}

bool lstboxCampo(const ClsCampo& c, const CollectionPtr& p_Datos, const CollectionPtr& p_colLst, std::string& p_strObjeto)
{
    return ErrorTrap().step("Carga de Listbox", [&] {
        if (c.strObjeto().empty() || c.strPropiedad().empty()) return;
        if (c.strObjeto() != p_strObjeto) {
            p_colLst->add(Value(" "));
            p_colLst->add(Value("    Objeto: " + c.strObjeto()));
            p_colLst->add(Value(" "));
            p_strObjeto = c.strObjeto();
        }
        if (p_Datos->empty()) {
            showInformation("Carga de Listbox", "La colección esta incompleta ,faltan datos");
            return;
        }
        const CollectionPtr valores = p_Datos->collection(c.strObjeto());
        if (!valores) throw RuntimeError(13, "Type mismatch");
        p_colLst->add(Value("    Propiedad  " + c.strPropiedad() + " " + valores->item(c.strPropiedad()).toText()));
        valores->remove(1);
    });
}

bool lstboxFormato(const ClsFormato& f, const CollectionPtr& p_Datos, const CollectionPtr& p_colLst)
{
    ErrorTrap trap;
    bool ok = true;
    trap.step("Listbox Maestro", [&] {
        p_colLst->clear();
        cabecera(f, p_colLst);
        std::string objeto;
        for (const auto& [clave, v] : *f.colCampos()) {
            if (esCampo(v)) {
                if (!lstboxCampo(*comoCampo(v), p_Datos, p_colLst, objeto)) ok = false;
                continue;
            }
            const auto t = comoTabla(v);
            for (std::int32_t fila = 1; fila <= t->lngFilas(); ++fila)
                for (const auto& [k, cv] : *t->colCampos())
                    if (!lstboxCampo(*comoCampo(cv), p_Datos, p_colLst, objeto)) {
                        ok = false;
                        break;   // the row ends; the next one is still listed
                    }
        }
    });
    return trap.ok() && ok;
}

} // namespace

void clsProcesadorFicheros::ObtenerResumen(const ClsFormato& p_objFormato, const CollectionPtr& p_Lista)
{
    cabecera(p_objFormato, p_Lista);
    for (const auto& [clave, v] : *p_objFormato.colCampos())
        if (esCampo(v)) p_Lista->add(Value("    " + lineaResumen(*comoCampo(v))));
}

bool clsProcesadorFicheros::booFormat_Con_Sin_Tabla(const CollectionPtr& p_Datos) const
{
    ErrorTrap trap;
    bool todos = true;
    trap.step("Formatos", [&] {
        p_Datos->clear();
        for (const auto& [clave, v] : *m_colFormatos) {
            const auto f = v.objectAs<ClsFormato>();
            if (!f) throw RuntimeError(13, "Type mismatch");
            if (!ErrorTrap().step("Formato-Tabla", [&] {
                    if (f->colCampos()->empty()) throw RuntimeError(0, "");
                    const CollectionPtr entrada = Collection::create();
                    entrada->add(Value(f->strNombre()), f->strNombre());
                    entrada->add(Value(f->booTieneTabla() ? "TAB" : ""), "TAB");
                    p_Datos->add(entrada, f->strNombre());
                }))
                todos = false;
        }
    });
    return trap.ok() && todos;
}

bool clsProcesadorFicheros::booGridCampos_Formato(const std::string& p_strFormato, const CollectionPtr& p_Lista) const
{
    ErrorTrap trap;
    constexpr const char* titulo = "Grid Campos";
    std::shared_ptr<ClsFormato> f;
    trap.step(titulo, [&] { f = objFormatoCodigo(p_strFormato); });
    bool filas = true;
    trap.step(titulo, [&] {
        if (!f) throw RuntimeError(91, "Object variable or With block variable not set");
        for (const auto& entrada : *f->colCampos()) {
            const Value& v = entrada.value;
            if (!esCampo(v)) {
                showInformation("Carga de Campos", "Esta intentando cargar una Tabla en un Grid Campos");
                filas = false;
                continue;
            }
            ErrorTrap().step("Propiedades Grid", [&] { p_Lista->add(Value(filaGrid(*comoCampo(v)))); });
        }
    });
    return trap.ok() && filas;
}

void clsProcesadorFicheros::ResumenFormatos(const CollectionPtr& p_Lista) const
{
    if (!p_Lista) return;
    p_Lista->clear();
    for (int i = 1; i <= m_colFormatos->count(); ++i) booGridCampos_Formato(m_colFormatos->keyAt(i), p_Lista);
}

void clsProcesadorFicheros::ColeccionFormato(const CollectionPtr& p_Datos) const
{
    ErrorTrap().step("Formatos", [&] {
        p_Datos->clear();
        for (const auto& [clave, v] : *m_colFormatos) {
            const auto f = v.objectAs<ClsFormato>();
            if (f) p_Datos->add(Value(f->strNombre()));
        }
    });
}

bool clsProcesadorFicheros::booLstbox_Maestro_For(const std::string& p_strFor, const CollectionPtr& p_Maestro,
                                                  const CollectionPtr& p_colList) const
{
    ErrorTrap trap;
    constexpr const char* titulo = "Listbox_MAO";
    std::shared_ptr<ClsFormato> f;
    trap.step(titulo, [&] { f = objFormatoCodigo(p_strFor); });
    bool ok = false;
    trap.step(titulo, [&] {
        if (!f || !p_Maestro || !p_colList) throw RuntimeError(91, "Object variable or With block variable not set");
        ok = lstboxFormato(*f, p_Maestro, p_colList);
    });
    return trap.ok() && ok;
}

bool clsProcesadorFicheros::booObtenerInformeFormatos(const std::string& p_strFormato, const CollectionPtr& p_Datos) const
{
    return ErrorTrap().step("Obtener informe", [&] {
        const std::string nombre = text::ucase(text::trim(p_strFormato));
        p_Datos->clear();
        for (const auto& [clave, v] : *m_colFormatos) {
            const auto f = v.objectAs<ClsFormato>();
            if (f && (nombre.empty() || nombre == text::ucase(text::trim(f->strNombre())))) ObtenerInforme(*f, p_Datos);
        }
    });
}

bool clsProcesadorFicheros::booFormato_A_Impresora(const std::string& p_strFormato)
{
    if (p_strFormato.empty()) {
        bool todos = true;
        for (int i = 1; i <= m_colFormatos->count(); ++i)
            if (!booFormato_A_Impresora(m_colFormatos->keyAt(i))) todos = false;
        return todos;
    }
    const CollectionPtr lineas = Collection::create();
    bool impreso = false;
    const bool ok = ErrorTrap().step("Impresión de Formatos", [&] {
        if (booObtenerInformeFormatos(p_strFormato, lineas)) impreso = booGenerarImpreso(lineas, true);
    });
    return ok && impreso;
}

bool clsProcesadorFicheros::booFormato_A_Fichero(const std::string& p_strFormato, const std::string& p_strFichero) const
{
    const CollectionPtr lineas = Collection::create();
    bool escrito = false;
    const bool ok = ErrorTrap().step("Fichero de Formatos", [&] {
        if (booObtenerInformeFormatos(p_strFormato, lineas)) escrito = booGenerarFichero(p_strFichero, lineas);
    });
    return ok && escrito;
}

Value clsProcesadorFicheros::ObtenerDatosFormato(const std::string& p_strFormato, const CollectionPtr& p_Datos) const
{
    std::shared_ptr<ClsFormato> f;
    if (!ErrorTrap().step("Obtener Datos Formato", [&] { f = objFormatoCodigo(p_strFormato); })) return Value();
    ErrorTrap().step("Obtener Informe", [&] {
        cadaLinea(*f, [&](const ClsCampo& c, std::int32_t fila, std::int16_t n) {
            const std::int32_t inicio = c.lngPosicionInicial(fila);
            const CollectionPtr entrada = Collection::create();
            entrada->add(Value(f->strNombre()));
            entrada->add(Value::integer(n));
            entrada->add(Value(inicio));
            entrada->add(Value(static_cast<std::int32_t>(std::int64_t{inicio} + c.lngLongRealCampo() - 1)));
            entrada->add(Value::integer(c.intLongCampo()));
            entrada->add(Value(c.strTipoCampo()));
            entrada->add(Value(c.strValorDefecto()));
            entrada->add(Value(c.strNombreCampo()));
            entrada->add(Value(c.strCampoDescripcion()));
            entrada->add(Value(c.booObligatorio()));
            entrada->add(Value(c.booDefineTipo()));
            entrada->add(Value::integer(c.intLongCampo()));
            entrada->add(Value(c.strTipoVisor()));
            p_Datos->add(entrada);
        });
    });
    return Value();
}

} // namespace kovel::registros
