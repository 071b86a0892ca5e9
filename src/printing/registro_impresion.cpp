// B_FUN_IMAGEN: property lists, page structures and the writer of the
// page-record file (see fun_imagen.h).
#include "printing/fun_imagen.h"
#include "printing/registro_xml.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

namespace text = kovel::text;
using kovel::ErrorTrap;

namespace B_FUN_IMAGEN {

namespace {

// Names are plain ASCII words; other names take the general folding.
std::string clave(const std::string& p_strNombre)
{
    std::size_t a = 0;
    std::size_t b = p_strNombre.size();
    while (a < b && p_strNombre[a] == ' ')
        ++a;
    while (b > a && p_strNombre[b - 1] == ' ')
        --b;
    std::string k = p_strNombre.substr(a, b - a);
    for (char& c : k) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return text::ucase(k);
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return k;
}

ListaPropiedadesPtr definicion(std::initializer_list<std::pair<const char*, const char*>> p_pares)
{
    auto col = std::make_shared<ListaPropiedades>();
    for (const auto& [nombre, descripcion] : p_pares)
        col->agregar(PropiedadItem{nombre, descripcion, "", nombre});
    return col;
}

void limpiarValor(const std::string& s, std::string& linea)
{
    for (char c : s)
        linea.push_back(c == '\'' || c == '\r' || c == '\n' ? ' ' : c);
}

std::string decimalRegistroImpresion(std::int64_t n)
{
    return std::to_string(n);
}

} // namespace

PropiedadItem* ListaPropiedades::buscar(const std::string& p_strNombre)
{
    const std::string k = clave(p_strNombre);
    for (auto& i : m_items)
        if (i.strClave == k)
            return &i;
    return nullptr;
}

const PropiedadItem* ListaPropiedades::buscar(const std::string& p_strNombre) const
{
    return const_cast<ListaPropiedades*>(this)->buscar(p_strNombre);
}

void ListaPropiedades::agregar(PropiedadItem p_item)
{
    for (const auto& i : m_items)
        if (i.strClave == p_item.strClave)
            throw kovel::RuntimeError(kovel::err::DuplicateKey,
                                      "This key is already associated with an element of this collection");
    m_items.push_back(std::move(p_item));
}

std::string strVersionLibreria()
{
    return "1.0.0";
}

void AgregarPropiedad(ListaPropiedades& p_col, const std::string& p_strNombre, const std::string& p_strDescripcion,
                      const std::string& p_strValor)
{
    ErrorTrap trap;
    trap.step("AgregarPropiedad",
              [&] { p_col.agregar(PropiedadItem{p_strNombre, p_strDescripcion, p_strValor, clave(p_strNombre)}); });
}

ListaPropiedadesPtr colDefinicionRegistroDOC()
{
    static const ListaPropiedadesPtr modelo = definicion({
        {"CODIGO_APLICACION", "Código de la aplicación"},
        {"VERSION_APLICACION", "Versión de la aplicación"},
        {"VERSION_LIBRERIA", "Versión de la librería de impresión"},
        {"TIPO_EJEMPLAR", "Tipo ejemplar: (I)nt,(A)dmón,(B)orr"},
        {"REFERENCIA", "Referencia de la declaración"},
        {"FECHA", "Fecha de generación"},
        {"HORA", "Hora de generación"},
    });
    return std::make_shared<ListaPropiedades>(*modelo);
}

ListaPropiedadesPtr colDefinicionRegistroPAG()
{
    static const ListaPropiedadesPtr modelo = definicion({
        {"COD_PAGINA", "Código de la página"},
        {"PREIMPRESO_WMF", "Archivo WMF"},
        {"NUM_CAMPOS", "Número de campos impresos"},
        {"NUM_HOJA", "Número de Hoja"},
        {"DESCRIPCION", "Descripción"},
        {"GRUPO", "Grupo"},
        {"ID_CONTENIDO", "ID Contenido"},
        {"ORIENTACION", "Orientacion"},
        {"ESPECIAL", "Especial"},
        {"IDENTIFICATIVO", "Identificativo"},
        {"ID_PAG_FTO_COMUN", "Id.Pág formato común"},
    });
    return std::make_shared<ListaPropiedades>(*modelo);
}

ListaPropiedadesPtr colDefinicionRegistroCAM()
{
    static const ListaPropiedadesPtr modelo = definicion({
        {"PX", "Posición X"},
        {"PY", "Posición Y"},
        {"VALOR", "Valor"},
        {"TIPO", "Tipo (TXT,BMP)"},
        {"PARTIDA_CONTADOR", "Partida_Contador"},
        {"PARTIDA_NUMERO", "Partida_Numero"},
        {"PARTIDA_SECUENCIA", "Partida_Secuencia"},
        {"PARTIDA_TIPO", "Partida_Tipo"},
        {"LISTA_MARCA", "Lista_Marca"},
        {"LISTA_ID", "Lista_ID"},
        {"LISTA_TIPO", "Lista_Tipo"},
        {"LISTA_FTO_COMUN", "Lista_fto_comun"},
    });
    return std::make_shared<ListaPropiedades>(*modelo);
}

PaginaRegistroPtr colNuevaPagina()
{
    auto pagina = std::make_shared<PaginaRegistro>();
    pagina->PROPIEDADES = colDefinicionRegistroPAG();
    return pagina;
}

void AgregarCampo(PaginaRegistro& p_colPagina, std::int32_t p_lngPX, std::int32_t p_lngPY, const std::string& p_strValor,
                  const std::string& p_strTipo, const std::string& p_strContador, const std::string& p_strNumero,
                  std::int32_t p_lngSecuencia, const std::string& p_strPartidaTipo, const std::string& p_strListaMarca,
                  const std::string& p_strListaId, const std::string& p_strListaTipo,
                  const std::string& p_strListaFtoComun)
{
    ErrorTrap trap;
    trap.step("AgregarCampo", [&] {
        auto campo = colDefinicionRegistroCAM();
        // The definition's order: PX, PY, VALOR, TIPO, PARTIDA_CONTADOR,
        // PARTIDA_NUMERO, PARTIDA_SECUENCIA, PARTIDA_TIPO, then the lists.
        campo->en(0).VALOR = decimalRegistroImpresion(p_lngPX);
        campo->en(1).VALOR = decimalRegistroImpresion(p_lngPY);
        campo->en(2).VALOR = p_strValor;
        campo->en(3).VALOR = p_strTipo;
        campo->en(4).VALOR = p_strContador;
        campo->en(5).VALOR = p_strNumero;
        campo->en(6).VALOR = decimalRegistroImpresion(p_lngSecuencia);
        campo->en(7).VALOR = p_strPartidaTipo;
        campo->en(8).VALOR = clave(p_strListaMarca);
        campo->en(9).VALOR = clave(p_strListaId);
        campo->en(10).VALOR = clave(p_strListaTipo);
        campo->en(11).VALOR = clave(p_strListaFtoComun);
        p_colPagina.CAMPOS.push_back(std::move(campo));
    });
}

std::string strPropiedadObjeto(const ListaPropiedades* p_col, const std::string& p_strNombre)
{
    if (!p_col)
        return std::string();
    if (const PropiedadItem* i = p_col->buscar(p_strNombre))
        return i->VALOR;
    kovel::showInformation("", "No se encontró la propiedad '" + p_strNombre + "'.");
    return std::string();
}

void strPropiedadObjeto(ListaPropiedades* p_col, const std::string& p_strNombre, const std::string& p_strValor)
{
    if (!p_col)
        return;
    if (PropiedadItem* i = p_col->buscar(p_strNombre)) {
        i->VALOR = p_strValor;
        return;
    }
    kovel::showInformation("", "No se encontró la propiedad '" + p_strNombre + "'.");
}

std::string strPropiedadPagina(const PaginaRegistro* p_colPagina, const std::string& p_strNombre)
{
    if (!p_colPagina || !p_colPagina->PROPIEDADES) {
        kovel::showInformation("", "No se encontró la lista de propiedades de la página.");
        return std::string();
    }
    return strPropiedadObjeto(p_colPagina->PROPIEDADES.get(), p_strNombre);
}

void strPropiedadPagina(PaginaRegistro* p_colPagina, const std::string& p_strNombre, const std::string& p_strValor)
{
    if (!p_colPagina || !p_colPagina->PROPIEDADES) {
        kovel::showInformation("", "No se encontró la lista de propiedades de la página.");
        return;
    }
    strPropiedadObjeto(p_colPagina->PROPIEDADES.get(), p_strNombre, p_strValor);
}

std::string strLineaRegistro(const std::string& p_strTipo, const ListaPropiedades& p_col)
{
    std::string linea;
    linea.reserve(64 + 24 * p_col.items().size());
    linea += p_strTipo;
    linea += ':';
    for (const auto& i : p_col.items()) {
        linea += ' ';
        linea += i.PROPIEDAD;
        linea += "='";
        limpiarValor(i.VALOR, linea);
        linea += '\'';
    }
    return linea;
}

bool booGenerarRegistro(impresion::FicheroTexto& p_fichero, const std::string& p_strTipo,
                        const ListaPropiedades& p_col, std::vector<std::string>* p_colRegistros)
{
    ErrorTrap trap;
    std::string linea;
    if (trap.step("booGenerarRegistro", [&] { linea = strLineaRegistro(p_strTipo, p_col); }))
        trap.step("booGenerarRegistro", [&] {
            if (p_colRegistros)
                p_colRegistros->push_back(std::move(linea));
            else
                p_fichero.escribirLinea(linea);
        });
    return trap.ok();
}

bool booIniciarFicheroDOC(impresion::FicheroTexto& p_fichero, const std::string& p_strRuta,
                          const ListaPropiedades& p_colDOC)
{
    ErrorTrap trap;
    if (!trap.step("booIniciarFicheroDOC", [&] { p_fichero.abrir(p_strRuta, impresion::FicheroTexto::Modo::Salida); }))
        return false;
    if (!booGenerarRegistro(p_fichero, "DOC", p_colDOC))
        trap.markFailed();
    return trap.ok();
}

bool booAgregarPagina(impresion::FicheroTexto& p_fichero, PaginaRegistro& p_colPagina,
                      impresion::clsFicFC_XML* p_objXML, ClsProcesadorImpresion* p_objPi)
{
    ErrorTrap trap;
    const char* titulo = "booAgregarPagina";
    if (!trap.step(titulo, [&] {
            if (!p_colPagina.PROPIEDADES)
                throw kovel::RuntimeError(kovel::err::InvalidArgument, "Invalid procedure call or argument");
            PropiedadItem* n = p_colPagina.PROPIEDADES->buscar("NUM_CAMPOS");
            if (!n)
                throw kovel::RuntimeError(kovel::err::InvalidArgument, "Invalid procedure call or argument");
            n->VALOR = decimalRegistroImpresion(static_cast<std::int64_t>(p_colPagina.CAMPOS.size()));
        }))
        return false;
    if (!booGenerarRegistro(p_fichero, "PAG", *p_colPagina.PROPIEDADES))
        return false;
    for (const auto& campo : p_colPagina.CAMPOS)
        if (!campo || !booGenerarRegistro(p_fichero, "CAM", *campo))
            return false;
    if (trap.ok() && p_objXML) {
        std::vector<std::string> lineas;
        const ListaPropiedades* pagina = p_colPagina.PROPIEDADES.get();
        bool bien = booGenerarRegistroXML(p_objPi, "PAG", lineas, pagina, nullptr, false, *p_objXML);
        for (std::size_t i = 0; bien && i < p_colPagina.CAMPOS.size(); ++i)
            bien = booGenerarRegistroXML(p_objPi, "CAM", lineas, pagina, p_colPagina.CAMPOS[i].get(), false,
                                         *p_objXML);
        if (bien)
            bien = booGenerarRegistroXML(p_objPi, "PAG", lineas, pagina, nullptr, true, *p_objXML);
        if (bien && lineas.size() > 2)
            trap.step(titulo, [&] { bien = p_objXML->booEscribirColeccion(lineas); });
        if (!bien)
            trap.markFailed();
    }
    return trap.ok();
}

} // namespace B_FUN_IMAGEN
