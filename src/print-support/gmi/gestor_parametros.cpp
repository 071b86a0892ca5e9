#include "print-support/gmi/gestor_parametros.h"

#include "common/zeg_bas.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/run_time_texts.h"
#include "platform/text.h"
#include "print-support/gmi/ventana_parametros.h"
#include "validation/general.h"

#include <cctype>
#include <sys/stat.h>

namespace gmi {

using namespace kovel;

namespace {

std::string campo(const CollectionPtr& fila, const char* nombre)
{
    const Value* v = fila ? fila->find(nombre) : nullptr;
    return v ? v->toText() : std::string();
}

// A parameter that names a file (or a folder): the entry window's file input.
bool booEsFichero(const CollectionPtr& fila)
{
    return text::ucaseTrim(campo(fila, "TIPO_CONTROL_PANTALLA")) == "SFC";
}

// Replaces the item of a key keeping its place: a placeholder goes in
// before it, the item goes, the new value takes its key before the
// placeholder, and the placeholder goes.
void SustituirElementoConClave(const CollectionPtr& col, const std::string& clave, const Value& valor)
{
    ErrorTrap trap;
    const std::string temporal = "*#@_" + clave + "_#*";
    trap.step("SustituirElementoConClave", [&] { col->addBefore(Value(), *col->indexOf(clave), temporal); });
    trap.step("SustituirElementoConClave", [&] { col->remove(clave); });
    trap.step("SustituirElementoConClave", [&] { col->addBefore(valor, col->indexOf(temporal).value(), clave); });
    trap.step("SustituirElementoConClave", [&] { col->remove(temporal); });
}

} // namespace

std::string strFicheroDemasiadoLargo(const std::string& p_strSeccion, const std::string& p_strEntrada,
                                     long p_lngLargo, const std::string& p_strIdioma)
{
    // Worded in Spanish, and in Basque by the run-time texts.
    const std::string texto = "Error en Fichero de Parámetros. El nombre de fichero de la entrada '" + p_strEntrada +
                              "' de la sección '" + p_strSeccion + "' tiene " + std::to_string(p_lngLargo) +
                              " caracteres, y no puede pasar de " +
                              std::to_string(clsGestorParametros::kLargoMaximoValor) + ".";
    return runTimeTextForUser(texto, text::ucaseTrim(p_strIdioma) == "E");
}

bool booEsNumero(const std::string& p_strTexto)
{
    const std::string t = text::trim(p_strTexto);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t digitos = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
        ++i, ++digitos;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
            ++i, ++digitos;
    }
    if (digitos == 0)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        std::size_t exp = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
            ++i, ++exp;
        if (exp == 0)
            return false;
    }
    return i == t.size();
}

void clsGestorParametros::FicheroDatosDefecto(const std::string& p_strValor, const std::string& p_strNomClave)
{
    ErrorTrap trap;
    CollectionPtr fila;
    if (trap.step("Establecer valor Parámetro", [&] { fila = m_colDefiniciones->collection(p_strNomClave); }))
        SustituirElementoConClave(fila, "VALOR_DEFECTO", Value(p_strValor));
}

void clsGestorParametros::FicheroLOGDefecto(const std::string& p_strValor, const std::string& p_strNomClave)
{
    FicheroDatosDefecto(p_strValor, p_strNomClave);
}

std::int32_t clsGestorParametros::lngParametro(const std::string& p_strNombre) const
{
    std::int32_t resultado = 0;
    ErrorTrap trap;
    trap.step("lngParametro", [&] {
        auto n = Value(strParametro(p_strNombre)).toLong();
        if (!n)
            throw RuntimeError(13, "Type mismatch");
        resultado = *n;
    });
    return resultado;
}

void clsGestorParametros::strParametro(const std::string& p_strNombre, const std::string& p_strValor)
{
    ErrorTrap trap;
    trap.step("Establecer valor Parámetro", [&] {
        if (m_colValoresParametros->contains(p_strNombre))
            m_colValoresParametros->remove(p_strNombre);
        m_colValoresParametros->add(Value(p_strValor), p_strNombre);
    });
}

std::string clsGestorParametros::strParametro(const std::string& p_strNombre) const
{
    if (text::ucaseTrim(p_strNombre) == "ZEV")
        return BooZev() ? "S" : "N";
    std::string resultado;
    ErrorTrap trap;
    trap.step("strParametro", [&] { resultado = m_colValoresParametros->item(p_strNombre).toText(); });
    return resultado;
}

bool clsGestorParametros::BooZev() const
{
    if (text::trim(strFicheroParametros).empty()) {
        showPlain("", "No se puede recupera Zev antes de cargar el fichero de parámetros");
        return false;
    }
    // A bare name is looked for where the INI layer looks; such a file is
    // read every time.
    std::string leido = strFicheroParametros;
    const bool conCarpeta = strFicheroParametros.find_first_of("/\\") != std::string::npos;
    struct stat st {};
    if (conCarpeta && ::stat(kovel::paths::nativePath(strFicheroParametros).c_str(), &st) == 0)
        leido += '\n' + std::to_string(st.st_size) + ' ' + std::to_string(st.st_mtim.tv_sec) + '.' +
                 std::to_string(st.st_mtim.tv_nsec) + ' ' + std::to_string(st.st_ino);
    else
        m_zevLeido.reset();
    if (!m_zevLeido || m_zevLeido->first != leido) {
        const bool zev =
            text::ucaseTrim(FuncionesBasicas::INI_strLeerString(strFicheroParametros, "Parametros", "ZEV", "N")) == "S";
        if (leido == strFicheroParametros)
            return zev;
        m_zevLeido.emplace(leido, zev);
    }
    return m_zevLeido->second;
}

std::string clsGestorParametros::strParametroCont(std::int16_t p_intContador) const
{
    std::string resultado;
    ErrorTrap trap;
    trap.step("strParametro", [&] {
        for (const auto& e : *m_colDefiniciones) {
            CollectionPtr fila = e.value.objectAs<Collection>();
            if (leadingNumber(campo(fila, "SECUENCIA")) == p_intContador) {
                resultado = m_colValoresParametros->item(e.key).toText();
                return;
            }
        }
    });
    return resultado;
}

bool clsGestorParametros::booCargarConfiguracion(const std::shared_ptr<db::Database>& p_Dtb,
                                                 const std::string& p_strTabla)
{
    ErrorTrap trap;
    m_colDefiniciones = Collection::create();
    CollectionPtr filas;
    trap.step("Cargar Configuración", [&] {
        filas = ZEG_BAS::colConsultaDAO(p_Dtb, "SELECT * FROM [" + p_strTabla + "] ORDER BY [SECUENCIA]", 0, "",
                                        true, false, false);
    });
    if (!filas) {
        showPlain("", "Error al cargar la lista de parámetros.");
        return false;
    }
    for (const auto& e : *filas) {
        CollectionPtr fila = e.value.objectAs<Collection>();
        const std::string nombre = campo(fila, "NOMBRE");
        if (text::ucaseTrim(nombre) == "ZEV") {
            showPlain("", "No se puede utilizar ZEV como parametro");
            trap.markFailed();
            continue;
        }
        trap.step("Cargar Configuración", [&] { m_colDefiniciones->add(fila, nombre); });
    }
    return trap.ok();
}

bool clsGestorParametros::booCargar_FicParametros(const std::string& p_strFichero, bool& p_booAceptado)
{
    bool valDef = false;
    return booCargar_FicParametros(p_strFichero, p_booAceptado, valDef);
}

bool clsGestorParametros::booCargar_FicParametros(const std::string& p_strFichero, bool& p_booAceptado,
                                                  bool& p_booValDef)
{
    ErrorTrap trap;
    p_booAceptado = true;
    m_colValoresParametros = Collection::create();
    m_colFicherosLargos.clear();
    std::string fichero = p_strFichero;
    if (fichero.empty()) {
        auto servicios = serviciosVentanas();
        std::unique_ptr<VentanaParametros> ventana;
        trap.step("Cargar Parámetros", [&] {
            if (!servicios || !(ventana = servicios->crearVentanaParametros()))
                throw RuntimeError(429, "No se puede mostrar la ventana de parámetros.");
        });
        if (!ventana)
            return false;
        ventana->booValdef(p_booValDef);
        ventana->colPlantillaForm(m_colDefiniciones);
        if (!ventana->booCrearControles())
            return false;
        ventana->MostrarModal();
        p_booAceptado = ventana->booAceptar();
        fichero = ventana->strFicheroINI();
    }
    if (fichero.empty())
        return false;
    strFicheroParametros = fichero;
    for (const auto& e : *m_colDefiniciones) {
        trap.step("Cargar Parámetros", [&] {
            CollectionPtr fila = e.value.objectAs<Collection>();
            std::string defecto = campo(fila, "VALOR_DEFECTO");
            if (text::ucaseTrim(defecto) == "$(PRINTER)") {
                auto servicios = serviciosVentanas();
                defecto = servicios ? servicios->strImpresoraPredeterminada() : std::string();
            }
            // A file's name is read whole: cut, it would name another file.
            const auto leer = booEsFichero(fila) ? FuncionesBasicas::INI_strLeerStringEntero
                                                 : FuncionesBasicas::INI_strLeerString;
            std::string valor = leer(fichero, campo(fila, "SECCION_INI"), campo(fila, "ENTRADA_INI"), defecto);
            if (valor.empty())
                valor = defecto;
            if (booEsFichero(fila) && text::len(valor) > kLargoMaximoValor)
                m_colFicherosLargos.emplace_back(e.key, text::len(valor));
            m_colValoresParametros->add(Value(valor), e.key);
        });
    }
    return trap.ok();
}

bool clsGestorParametros::booValidarParametros(std::string& p_strError) const
{
    p_strError.clear();
    ErrorTrap trap = ErrorTrap::silent();
    for (const auto& e : *m_colDefiniciones) {
        CollectionPtr fila = e.value.objectAs<Collection>();
        const Value* v = m_colValoresParametros->find(e.key);
        const std::string valor = v ? v->toText() : std::string();
        const bool obligatorio = campo(fila, "OBLIGATORIO") == "S";
        const std::string tipo = text::ucaseTrim(campo(fila, "TIPO_DATO"));
        const std::string entrada = campo(fila, "ENTRADA_INI"), seccion = campo(fila, "SECCION_INI");
        if (tipo == "NUM") {
            if (!valor.empty() && !booEsNumero(valor)) {
                p_strError = "Error en Fichero de Parámetros. No hay un dato numérico en la entrada '" + entrada +
                             "' de la sección '" + seccion + "'";
                return false;
            }
            double numero = 0;
            if (!trap.step("", [&] { numero = leadingNumber(valor); }))
                numero = 0;
            if (obligatorio && !(numero > 0)) {
                p_strError = "Error en Fichero de Parámetros. Se espera un valor numérico mayor que 0 en la entrada '" +
                             entrada + "' de la sección '" + seccion + "'";
                return false;
            }
        } else if (tipo == "TXT") {
            if (obligatorio && valor.empty()) {
                p_strError = "Error en Fichero de Parámetros. Se espera un valor en la entrada '" + entrada +
                             "' de la sección '" + seccion + "'";
                return false;
            }
        }
    }
    return true;
}

} // namespace gmi
