// B_FUN_IMAGEN: reading the page-record file back: splitting and parsing
// lines, the page index, loading one page and appending one file to another
// (see fun_imagen.h).
#include "printing/fun_imagen.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"

#include <cmath>
#include <limits>

namespace text = kovel::text;
using impresion::FicheroTexto;
using kovel::ErrorTrap;

namespace B_FUN_IMAGEN {

namespace {

// A whole number read from a record, refused (error 6) beyond 32 bits.
std::int32_t entero32(double p_dblValor)
{
    const double r = std::nearbyint(p_dblValor);   // halves to even
    // Written as a negated range test so that a NaN, which fails both comparisons, is refused too.
    // Rounding comes first: 2147483647.4 is accepted as 2147483647, while 2147483647.5 becomes
    // 2147483648 and is refused.
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
        throw kovel::RuntimeError(kovel::err::Overflow, "Overflow");
    return static_cast<std::int32_t>(r);
}

std::string decimal(std::int64_t n)
{
    return std::to_string(n);
}

} // namespace

std::int32_t lngCoordenada(const std::string& p_strValor)
{
    return entero32(kovel::leadingNumber(p_strValor));
}

bool booDescomponerRegistroImpresion(const std::string& p_strLinea, std::string& p_strTipo, std::string& p_strDatos)
{
    p_strTipo.clear();
    p_strDatos.clear();
    bool resultado = false;
    ErrorTrap trap;
    trap.step("booDescomponerRegistroImpresion", [&] {
        // Only the first colon splits, so colons inside values survive: pag: HORA='10:30' gives
        // type PAG and data HORA='10:30' with its leading blank. With no colon, or one in first
        // place, the result is false and both outputs are empty.
        const std::size_t dosPuntos = p_strLinea.find(':');
        if (dosPuntos == std::string::npos || dosPuntos == 0)
            return;
        p_strTipo = text::ucase(text::trim(p_strLinea.substr(0, dosPuntos)));
        p_strDatos = p_strLinea.substr(dosPuntos + 1);
        resultado = true;
    });
    return trap.ok() && resultado;
}

// Scans NAME='value' pairs in one pass. From a='1' b="it's" come A with 1 and B with it's: only
// the quote that opened a value closes it, so the other kind may stand inside. A value still open
// at the end of the data is not added.
ListaPropiedadesPtr colObtenerValoresRegistro(const std::string& p_strDatos)
{
    auto col = std::make_shared<ListaPropiedades>();
    ErrorTrap trap;
    trap.step("colObtenerValoresRegistro", [&] {
        std::string nombre;
        std::string valor;
        char comilla = 0;   // the quote that opened the value; 0 while reading a name
        for (char c : p_strDatos) {
            if (comilla == 0) {
                if (c == '=')
                    nombre = text::ucase(text::trim(nombre));
                else if (c == '\'' || c == '"')
                    comilla = c;
                else
                    nombre.push_back(c);
            } else if (c == comilla) {
                AgregarPropiedad(*col, nombre, nombre, valor);
                nombre.clear();
                valor.clear();
                comilla = 0;
            } else {
                valor.push_back(c);
            }
        }
    });
    return trap.ok() ? col : nullptr;
}

// Builds the index of printable pages in file order, each entry with the SEEK position that
// colCargarPagina_PorIndice uses to load it. A file without pages gives an empty index; nullopt
// means failure. p_colDOC stays null when there is no DOC record, and with several the last one
// wins.
std::optional<IndicePaginas> colCargarIndicePaginas(const std::string& p_strRuta, ListaPropiedadesPtr& p_colDOC)
{
    p_colDOC.reset();
    const char* titulo = "colCargarIndicePaginas";
    ErrorTrap trap;
    FicheroTexto fichero;
    if (!trap.step(titulo, [&] { fichero.abrir(p_strRuta, FicheroTexto::Modo::Lectura); }))
        return std::nullopt;
    IndicePaginas indice;
    std::string linea;
    std::string tipo;
    std::string datos;
    for (;;) {
        std::int64_t posicion = 0;
        bool hayLinea = false;
        if (!trap.step(titulo, [&] {
                // Taken before the line is read, so that it marks the start of the PAG line and
                // not of the line after it.
                posicion = fichero.posicion();
                hayLinea = fichero.leerLinea(linea);
            }))
            break;   // a file that cannot be read further ends the reading
        if (!hayLinea)
            break;
        if (!booDescomponerRegistroImpresion(linea, tipo, datos))
            continue;
        if (tipo == "PAG") {
            auto registro = colObtenerValoresRegistro(datos);
            if (!registro) {
                kovel::showInformation("", "Error al cargar '" + linea + "'.");
                continue;
            }
            trap.step(titulo, [&] {
                const PropiedadItem* especial = registro->buscar("ESPECIAL");
                if (!especial)
                    throw kovel::RuntimeError(kovel::err::InvalidArgument, "Invalid procedure call or argument");
                const bool imprimible = especial->VALOR != "NOIMPRIMIBLE";   // before the list grows
                registro->agregar(PropiedadItem{"SEEK", "", decimal(posicion), "SEEK"});
                if (imprimible)
                    indice.push_back(registro);
            });
        } else if (tipo == "DOC") {
            p_colDOC = colObtenerValoresRegistro(datos);
        }
    }
    trap.step(titulo, [&] { fichero.cerrar(); });
    if (!trap.ok())
        return std::nullopt;
    return indice;
}

// Loads the page at the file's current position: its PAG record and the CAM records up to the next
// PAG, a DOC or the end of the file. With PAG, CAM, CAM, PAG the file is left at the second PAG,
// so repeated calls deliver page after page.
PaginaRegistroPtr colCargarPagina(FicheroTexto& p_fichero)
{
    const char* titulo = "colCargarPagina";
    ErrorTrap trap;
    auto pagina = colNuevaPagina();
    // Null here means that no PAG line has been met yet; the loop and the final check both go by
    // it.
    pagina->PROPIEDADES.reset();
    std::string linea;
    std::string tipo;
    std::string datos;
    bool completa = false;
    while (!completa) {
        std::int64_t posicion = 0;
        bool hayLinea = false;
        if (!trap.step(titulo, [&] {
                posicion = p_fichero.posicion();
                hayLinea = p_fichero.leerLinea(linea);
            }))
            break;
        if (!hayLinea)
            break;
        if (!booDescomponerRegistroImpresion(linea, tipo, datos))
            continue;
        if (tipo == "DOC" && pagina->PROPIEDADES) {
            // A DOC line never belongs to a page: it ends the page, so that
            // whoever reads on meets it (a second DOC stops a file print).
            if (!trap.step(titulo, [&] { p_fichero.mover(posicion); }))
                break;
            break;
        }
        if (tipo != "PAG" && tipo != "CAM")
            continue;
        auto registro = colObtenerValoresRegistro(datos);
        // A CAM record that could not be parsed is skipped here and shows up below as a count
        // short of NUM_CAMPOS.
        if (!registro)
            continue;
        if (tipo == "CAM") {
            pagina->CAMPOS.push_back(std::move(registro));
        } else if (!pagina->PROPIEDADES) {
            pagina->PROPIEDADES = std::move(registro);
        } else {
            if (!trap.step(titulo, [&] { p_fichero.mover(posicion); }))
                break;
            completa = true;
        }
    }
    if (trap.ok()) {
        trap.step(titulo, [&] {
            // A call made after the last page meets no PAG line, so it fails here and returns
            // null.
            if (!pagina->PROPIEDADES)
                throw kovel::RuntimeError(kovel::err::InvalidArgument, "Invalid procedure call or argument");
            const PropiedadItem* n = pagina->PROPIEDADES->buscar("NUM_CAMPOS");
            if (!n)
                throw kovel::RuntimeError(kovel::err::InvalidArgument, "Invalid procedure call or argument");
            const std::int32_t esperados = entero32(kovel::leadingNumber(n->VALOR));
            const auto cargados = static_cast<std::int64_t>(pagina->CAMPOS.size());
            // Catches a page cut short by the end of the file: NUM_CAMPOS 5 with 3 records loaded
            // shows the message and gives null.
            if (esperados != cargados) {
                kovel::showInformation("", "Error al cargar la página, se esperaba cargar " + decimal(esperados) +
                                               ", pero se cargaron " + decimal(cargados) + ".");
                trap.markFailed();
            }
        });
    }
    return trap.ok() ? pagina : nullptr;
}

PaginaRegistroPtr colCargarPagina_PorIndice(const std::string& p_strRuta, const ListaPropiedades& p_colEntrada)
{
    const char* titulo = "colCargarPagina_PorIndice";
    ErrorTrap trap;
    FicheroTexto fichero;
    PaginaRegistroPtr pagina;
    if (trap.step(titulo, [&] {
            const PropiedadItem* seek = p_colEntrada.buscar("SEEK");
            if (!seek)
                throw kovel::RuntimeError(kovel::err::InvalidArgument, "Invalid procedure call or argument");
            const double posicion = std::nearbyint(kovel::leadingNumber(seek->VALOR));
            // Refuses NaN as well as anything below 1. Up to 9.0e15 a double holds whole numbers
            // exactly, so the cast below changes nothing.
            if (!(posicion >= 1 && posicion <= 9.0e15))
                throw kovel::RuntimeError(63, "Bad record number");
            fichero.abrir(p_strRuta, FicheroTexto::Modo::Lectura);
            fichero.mover(static_cast<std::int64_t>(posicion));
        })) {
        // colCargarPagina keeps its own trap, so its null has to be carried over into this one by
        // markFailed.
        pagina = colCargarPagina(fichero);
        if (!pagina)
            trap.markFailed();
    }
    trap.step(titulo, [&] { fichero.cerrar(); });
    return trap.ok() ? pagina : nullptr;
}

bool booAgregarFicImpresion(const std::string& p_strFicheroAgregar, const std::string& p_strFicheroDestino)
{
    const char* titulo = "booAgregarFicImpresion";
    ErrorTrap trap;
    FicheroTexto destino;
    FicheroTexto origen;
    // Opened to append, so SEEK positions already taken in the destination file stay valid.
    if (!trap.step(titulo, [&] { destino.abrir(p_strFicheroDestino, FicheroTexto::Modo::Anexar); }))
        return false;
    if (trap.step(titulo, [&] { origen.abrir(p_strFicheroAgregar, FicheroTexto::Modo::Lectura); })) {
        std::string linea;
        std::string tipo;
        std::string datos;
        for (;;) {
            bool hayLinea = false;
            if (!trap.step(titulo, [&] { hayLinea = origen.leerLinea(linea); }) || !hayLinea)
                break;
            // DOC lines are left out so that the appended pages bring no second DOC record, at
            // which colCargarPagina would end a page. Lines without a record type are not copied
            // either.
            if (booDescomponerRegistroImpresion(linea, tipo, datos) && tipo != "DOC")
                if (!trap.step(titulo, [&] { destino.escribirLinea(linea); }))
                    break;
        }
        trap.step(titulo, [&] { origen.cerrar(); });
    }
    // Reached even when the source could not be opened; a failure in closing also makes the result
    // false.
    trap.step(titulo, [&] { destino.cerrar(); });
    return trap.ok();
}

} // namespace B_FUN_IMAGEN
