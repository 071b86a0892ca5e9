// Element definitions, the section writer and the declarations of a run.
#include "print-support/cls_gestor_xml.h"

#include "common/fcc.h"
#include "common/zeg_bas.h"
#include "common/zeg_fic.h"
#include "database/sql_literal.h"
#include "platform/codepage.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;
namespace text = kovel::text;

namespace {

// A column that the row lacks reads as an empty text, so a definition table without some optional
// column can still be loaded.
std::string campo(const Collection& fila, const char* nombre)
{
    const Value* v = fila.find(nombre);
    return v ? v->toText() : std::string();
}

// Only "S" counts as true; an empty or missing column is false.
bool bandera(const std::string& s) { return text::ucaseTrim(s) == "S"; }

// "00" applied to 2 gives "02": the digits of the pattern are a minimum width.
std::string formatoNumero(std::int32_t n, const std::string& formato)
{
    if (formato.empty())
        return std::to_string(n);
    // Only the zeros of the pattern count, and a longer number is not cut: 123 with "00" stays
    // "123".
    std::size_t ceros = 0;
    for (char c : formato)
        if (c == '0')
            ++ceros;
    std::string s = std::to_string(n);
    if (s.size() < ceros)
        s.insert(0, ceros - s.size(), '0');
    return s;
}

// Also true for an empty text. Tabs and line breaks are not blanks here.
bool soloBlancos(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

} // namespace

// The temporary file created here collects the XML of the declarations: AddDeclaracion appends to
// it and the destructor deletes it, so it must be read while this object lives.
clsGestor_XML::clsGestor_XML()
{
    strZEVNET = kovel::paths::dataFolder() + "/ZEVNET.TXT";
    m_strFicheroDeclaraciones = m_objFicTemporal.strCrear();
}

clsGestor_XML::~clsGestor_XML()
{
    BorrarFicherosImpresos();
    if (!m_strFicheroDeclaraciones.empty())
        ::unlink(m_strFicheroDeclaraciones.c_str());
}

std::vector<std::string> clsGestor_XML::seccionesCargadas() const
{
    std::vector<std::string> claves;
    for (const auto& s : m_colFormato)
        claves.push_back(s.clave);
    return claves;
}

// The result points into the loaded format, so it must not be kept across a call to
// booCargarFormato, which empties that list. Returns null for a section that is not loaded.
const std::vector<clsCampo_XML>* clsGestor_XML::seccion(const std::string& clave) const
{
    for (const auto& s : m_colFormato)
        if (text::equalsNoCase(s.clave, clave))
            return &s.campos;
    return nullptr;
}

// Turns one definition row into an element and appends it to the section being built. Names,
// objects and tables are stored in upper case, which the exact comparisons made later, such as the
// one with "FCREAC", depend on.
void clsGestor_XML::AgregarElementoFormato(std::vector<clsCampo_XML>& seccion, const Collection& fila)
{
    ErrorTrap trap;
    clsCampo_XML c;
    trap.step("Agregar Elemento Formato", [&] {
        c.strNombre = text::ucaseTrim(campo(fila, "NOMBRE"));
        c.lngContador = FCC::lngPAN_MEM(campo(fila, "CONTADOR"));
        // Only trimmed, not put in upper case, because this text may be written to the file as it
        // stands.
        c.strVDefecto = text::trim(campo(fila, "VALOR"));
        c.strObjeto = text::ucaseTrim(campo(fila, "OBJETO"));
        c.strPropiedad = text::ucaseTrim(campo(fila, "PROPIEDAD"));
        c.booTratable = FCC::booPAN_MEM(campo(fila, "TRATABLE"));
        c.booImprimible = FCC::booPAN_MEM(campo(fila, "IMPRIMIBLE"));
        c.strFTO_XML = text::ucaseTrim(campo(fila, "TIPO_DATO"));
        c.lngLongitud = FCC::lngPAN_MEM(campo(fila, "LONGITUD"));
        c.strTabla = text::ucaseTrim(campo(fila, "TABLA"));
        c.strFormatoNombre = text::ucaseTrim(campo(fila, "FTO"));
        c.booBiling = bandera(campo(fila, "BILING"));
        // The opposite default to BILING: an element is generated unless the column says "N", so
        // an empty or missing column counts as yes.
        c.booGenerable = text::ucaseTrim(campo(fila, "GENERABLE")) != "N";
    });
    seccion.push_back(std::move(c));
}

// Reads the definition rows in ORDEN order and cuts them into sections wherever TIPO_REG changes.
// The rows of a section must therefore be consecutive. False means that the format did not load
// completely.
bool clsGestor_XML::booCargarFormato(const std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strTabla)
{
    // The loaded format is reused for the same table name in the same open database. The database
    // is held weakly, so this object does not keep it open, and one closed and opened again does
    // not match.
    if (!m_strTablaFormato.empty() && m_strTablaFormato == p_strTabla && p_Dtb && m_dtbFormato.lock() == p_Dtb)
        return true;
    // The remembered table is forgotten before anything is read, so a load that fails halfway
    // cannot be taken for a finished one by the next call.
    m_strTablaFormato.clear();
    m_dtbFormato.reset();
    m_colFormato.clear();
    ErrorTrap trap;
    bool fallo = false;
    CollectionPtr filas;
    const auto tabla = kovel::sqltext::bracketedName(p_strTabla);
    // If the name cannot be put in brackets the query is not run, and filas stays null and ends in
    // the message below.
    if (tabla)
        filas = ZEG_BAS::colConsultaDAO(p_Dtb, "SELECT * FROM " + *tabla + " ORDER BY [ORDEN]", 0, "", true, false, false);
    if (!filas) {
        kovel::showInformation("", "Error al cargar el formato XML.");
        return false;
    }
    std::string actual;
    std::vector<clsCampo_XML> seccion;
    auto guardar = [&] {
        // Closes the section that was being built. For the order RI, RP, RI the second RI is
        // refused here, since seccion would find just the first one and the later rows would be
        // lost unnoticed.
        trap.step("booCargarFormato", [&] {
            // Needs this-> because the local vector has the same name as the method.
            if (this->seccion(actual))
                throw kovel::RuntimeError(kovel::err::DuplicateKey,
                                          "La sección '" + actual + "' ya está cargada: sus filas no son consecutivas.");
            m_colFormato.push_back({actual, std::move(seccion)});
        });
        // Empties the vector both after the move, which leaves it in an unspecified state, and
        // after a refused section, whose rows must not pass to the next one.
        seccion.clear();
    };
    for (const auto& f : *filas) {
        const auto fila = f.value.objectAs<Collection>();
        if (!fila)
            continue;
        const std::string clave = text::ucaseTrim(campo(*fila, "TIPO_REG"));
        if (clave != actual) {
            if (!actual.empty())
                guardar();
            // Rows with an empty TIPO_REG are not saved by the test above; this drops them so that
            // they do not end up in the next section.
            seccion.clear();
            actual = clave;
        }
        AgregarElementoFormato(seccion, *fila);
    }
    // The loop saves a section when the following one begins, so the last one has to be saved
    // here.
    if (!actual.empty())
        guardar();
    // Only a format from a read-only database is remembered, because in a writable one the
    // definition rows could change between calls. Otherwise each call reads the table again.
    if (!fallo && trap.ok() && p_Dtb->isReadOnly()) {
        m_strTablaFormato = p_strTabla;
        m_dtbFormato = p_Dtb;
    }
    return !fallo && trap.ok();
}

// Files the data of a declaration under the presenter or the declarants. The outer collection with
// its two lists is created on the first call, and colObtenerMAC_RP takes a null one to mean that
// nothing was added.
void clsGestor_XML::AgregarMAC_RP(bool p_booPresentador, const CollectionPtr& p_Datos)
{
    ErrorTrap trap;
    trap.step("AgregarMAC_RP", [&] {
        if (!m_colMAC_RP) {
            m_colMAC_RP = Collection::create();
            m_colMAC_RP->add(Collection::create(), "COL_PRESENTADOR");
            m_colMAC_RP->add(Collection::create(), "COL_DECLARANTES");
        }
        m_colMAC_RP->collection(p_booPresentador ? "COL_PRESENTADOR" : "COL_DECLARANTES")->add(Value::object(p_Datos));
    });
}

CollectionPtr clsGestor_XML::colObtenerMAC_RP(bool p_booPresentador, std::int32_t p_lngDeclarante)
{
    ErrorTrap trap;
    CollectionPtr resultado;
    trap.step("colObtenerMAC_RP", [&] {
        if (!m_colMAC_RP) {
            kovel::showPlain("", "No se ha agregado ningún MAC_RP al objeto");
            return;
        }
        const auto lista = m_colMAC_RP->collection(p_booPresentador ? "COL_PRESENTADOR" : "COL_DECLARANTES");
        // Positions count from 1. For the presenter the number passed in is ignored and the first
        // entry is returned.
        const std::int32_t n = p_booPresentador ? 1 : p_lngDeclarante;
        if (n >= 1 && n <= lista->count()) {
            resultado = lista->item(n).objectAs<Collection>();
            return;
        }
        // Reached when the number is out of range; the caller gets null after the message, as it
        // does when nothing was added.
        kovel::showInformation("", "No se encuentra el MAC_RC número " + std::to_string(n)
                                       + ". (Número de MAC_RP cargados= " + std::to_string(lista->count()) + " ).");
    });
    return resultado;
}

bool clsGestor_XML::AbrirFichero(const std::string& ruta, Salida& fichero)
{
    ErrorTrap trap;
    return trap.step("Abrir fichero", [&] {
        // Append mode lets each declaration follow the earlier ones in the same file. O_NOFOLLOW
        // refuses a path whose last part is a symbolic link, and 0600 gives a newly created file
        // to its owner alone.
        const int fd = kovel::files::openFile(ruta, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, 0600);
        if (fd < 0)
            throw kovel::RuntimeError(kovel::err::PathFileAccess, "No se puede abrir '" + ruta + "': " + std::strerror(errno));
        fichero.f = ::fdopen(fd, "ab");
        // Until fdopen succeeds no stream owns the descriptor, so it has to be closed by hand
        // here.
        if (!fichero.f) {
            ::close(fd);
            throw kovel::RuntimeError(kovel::err::PathFileAccess, "No se puede abrir '" + ruta + "'.");
        }
    });
}

void clsGestor_XML::CerrarFichero(Salida& fichero)
{
    ErrorTrap trap;
    trap.step("Cerrar fichero", [&] {
        if (!fichero.f)
            return;
        // Buffered bytes may reach the disk only now, so a full disk can show up at this point and
        // the result of fclose has to be checked.
        const bool ok = std::fclose(fichero.f) == 0;
        // Cleared before the error is thrown: after fclose the stream may not be used again, even
        // when the call failed.
        fichero.f = nullptr;
        if (!ok)
            throw kovel::RuntimeError(kovel::err::PathFileAccess, "No se pudo cerrar el fichero.");
    });
}

bool clsGestor_XML::EscribirLinea(Salida& fichero, const std::string& texto, bool finLinea)
{
    ErrorTrap trap;
    return trap.step("Escribir linea", [&] {
        if (!fichero.f)
            throw kovel::RuntimeError(kovel::err::PathFileAccess, "El fichero no está abierto.");
        // Texts are UTF-8 up to this point and Windows-1252 in the file. The byte count written
        // can thus be smaller than the length of texto.
        std::string bytes = kovel::codepage::fromUtf8Lossy(texto, kovel::codepage::CodePage::Windows1252);
        if (finLinea)
            bytes += "\r\n";
        if (std::fwrite(bytes.data(), 1, bytes.size(), fichero.f) != bytes.size())
            throw kovel::RuntimeError(kovel::err::PathFileAccess, "No se pudo escribir en el fichero.");
    });
}

// Looks a value up by the element's counter: 25 is found under "K_25". False means no data or no
// such key; a value that exists but is empty gives true.
bool clsGestor_XML::booObtenerValorElemento(const CollectionPtr& datos, std::int32_t contador, std::string& valor) const
{
    valor.clear();
    if (!datos)
        return false;
    const Value* v = datos->find("K_" + std::to_string(contador));
    if (!v)
        return false;
    valor = v->toText();
    return true;
}

// The plain form, where the element name is the tag. A value of blanks alone gives an empty
// element, so its spaces are not kept.
std::string clsGestor_XML::strFormarLineaXML(const std::string& nombre, const std::string& valor) const
{
    if (soloBlancos(valor))
        return "<" + nombre + " />";
    return "<" + nombre + ">" + valor + "</" + nombre + ">";
}

// The form with attributes: the tag is CMP for each element, and the name, the print mark and the
// treated mark go into its attributes. Blank values are closed in the same tag.
std::string clsGestor_XML::strFormarLineaXML(const std::string& nombre, const std::string& valor, bool imprimible,
                                             bool tratado) const
{
    const std::string cabecera = "<CMP ID='" + nombre + "' IMP='" + (imprimible ? "S" : "N") + "' PRC='"
                                 + (tratado ? "S" : "N") + "'";
    if (soloBlancos(valor))
        return cabecera + " />";
    return cabecera + ">" + valor + "</CMP>";
}

// Turns a loaded section into lines without touching the file; EscribirSeccion writes them. The
// elements of a table are taken out of their place among the others and written together, row by
// row.
bool clsGestor_XML::booGenerarLineasSeccion(const std::string& clave, const CollectionPtr& datos,
                                            const CollectionPtr& tablas, std::vector<std::string>& lineas,
                                            bool formaSimple, const std::string& marca, std::int32_t primeraFila)
{
    ErrorTrap trap;
    trap.step("Generar sección", [&] {
        const auto* campos = seccion(clave);
        if (!campos)
            throw kovel::RuntimeError(kovel::err::InvalidArgument, "No se encuentra la sección '" + clave + "' en el formato.");
        // Groups: the elements written once, then one group per table, in
        // the order each received its first element.
        struct Grupo {
            std::string clave, tabla;
            std::vector<const clsCampo_XML*> campos;
        };
        std::vector<Grupo> grupos;
        for (const auto& c : *campos) {
            const std::string g = c.booCampoTabla() ? "SEC_COMUN_" + c.strTabla : "SEC_COMUN";
            auto it = std::find_if(grupos.begin(), grupos.end(), [&](const Grupo& x) { return text::equalsNoCase(x.clave, g); });
            if (it == grupos.end()) {
                grupos.push_back({g, c.strTabla, {}});
                // Adding to the vector may move its contents, so the iterator is taken again
                // before it is used.
                it = std::prev(grupos.end());
            }
            it->campos.push_back(&c);
        }
        // Read once, so that FCREAC and HCREAC describe the same moment even if midnight passes
        // while the section is built.
        const kovel::Date ahora = reloj();
        for (const auto& g : grupos) {
            std::vector<CollectionPtr> filas;
            const bool esTabla = g.clave != "SEC_COMUN";
            if (!esTabla) {
                // The common group is treated as a table with one row, which lets both kinds share
                // the loop below.
                filas.push_back(datos);
            } else {
                const Value* t = tablas ? tablas->find(g.tabla) : nullptr;
                const auto lista = t ? t->objectAs<Collection>() : nullptr;
                if (!lista) {
                    kovel::showInformation("", "No se pudo recuperar la lista de datos de la tabla '" + g.tabla + "'.");
                    // Just this table is left out; the groups after it are still generated.
                    continue;
                }
                for (const auto& f : *lista)
                    filas.push_back(f.value.objectAs<Collection>());
            }
            for (std::size_t i = 0; i < filas.size(); ++i) {
                for (const clsCampo_XML* c : g.campos) {
                    if (!c->booGenerable)
                        continue;
                    std::string nombre = c->strNombre;
                    // The row number becomes part of the name. With primeraFila 1 and the pattern
                    // "00" the third row ends in "03"; with primeraFila 13 the first one ends in
                    // "13".
                    if (esTabla)
                        nombre += formatoNumero(static_cast<std::int32_t>(i) + primeraFila, c->strFormatoNombre);
                    std::string valor;
                    // The order of these tests sets the priority. A default of "V" leaves the
                    // element empty without a message, another default is written as a constant,
                    // then come the names with a computed value, and the data are looked up last.
                    // A default therefore wins over a value in the data.
                    if (text::trim(c->strVDefecto) == "V") {
                    } else if (!c->strVDefecto.empty()) {
                        valor = c->strVDefecto;
                    } else if (c->strNombre == "FCREAC") {
                        char b[16];
                        std::snprintf(b, sizeof b, "%04d%02d%02d", ahora.year(), ahora.month(), ahora.day());
                        valor = b;
                    } else if (c->strNombre == "HCREAC") {
                        char b[16];
                        std::snprintf(b, sizeof b, "%02d%02d%02d", ahora.hour(), ahora.minute(), ahora.second());
                        valor = b;
                    } else if (c->strNombre == "HASH") {
                        valor = marca;
                    } else if (!booObtenerValorElemento(filas[i], c->lngContador, valor) && !booDesarrollo) {
                        // The message does not stop the element: its line is still written, empty.
                        // booDesarrollo silences just the message.
                        kovel::showInformation("Generar Sección", "Elemento no tratado:" + nombre);
                    }
                    // Each element must stay on one line of the file, so a value with a line break
                    // is refused. m_booLineaRechazada keeps the fact after the trap has handled
                    // the error.
                    if (valor.find_first_of("\r\n") != std::string::npos) {
                        m_booLineaRechazada = true;
                        throw kovel::RuntimeError(kovel::err::InvalidArgument,
                                                  "El valor del elemento '" + nombre + "' de la sección '" + clave
                                                      + "' tiene saltos de línea y no se puede escribir.");
                    }
                    lineas.push_back(formaSimple ? strFormarLineaXML(nombre, valor)
                                                 : strFormarLineaXML(nombre, valor, c->booImprimible, c->booTratable));
                }
            }
        }
    });
    return true;
}

void clsGestor_XML::EscribirSeccion(const std::string& clave, Salida& fichero, const CollectionPtr& datos,
                                    const CollectionPtr& tablas, bool formaSimple, const std::string& marca,
                                    std::int32_t primeraFila)
{
    ErrorTrap trap;
    trap.step("Escribir sección", [&] {
        std::vector<std::string> lineas;
        booGenerarLineasSeccion(clave, datos, tablas, lineas, formaSimple, marca, primeraFila);
        // Sections whose key begins with RP share the tag RP: "RP390" would be looked up under its
        // full key but written as <RP>. The prefix test ignores case.
        const std::string nombre = text::ucase(clave).rfind("RP", 0) == 0 ? std::string("RP") : clave;
        EscribirLinea(fichero, "<" + nombre + ">", true);
        for (const auto& l : lineas)
            EscribirLinea(fichero, l, true);
        EscribirLinea(fichero, "</" + nombre + ">", true);
    });
}

// Appends one declaration to the temporary file and then records its barcode values, its data and
// its coordinates file for later steps of the run.
void clsGestor_XML::AddDeclaracion(const CollectionPtr& p_Datos, const CollectionPtr& p_colDatosTablas,
                                   const CollectionPtr& p_colPDF, bool p_booPresentador,
                                   const std::string& p_strFicheroCoordenadas, std::int32_t p_lngComienzo)
{
    ErrorTrap trap;
    trap.step("Añadir declaración", [&] {
        Salida f;
        if (AbrirFichero(m_strFicheroDeclaraciones, f)) {
            // The number is the count of declarations already recorded plus one, so m_colPDF must
            // not grow until this line has been written.
            EscribirLinea(f, "<DECLAR NAME='" + std::to_string(m_colPDF.size() + 1) + "'>", true);
            // The RI section uses the plain form and no tables. The section named by
            // strNomRegistroP takes the form with attributes, the table data and the starting row
            // number.
            EscribirSeccion("RI", f, p_Datos, nullptr, true, "", 1);
            EscribirSeccion(strNomRegistroP, f, p_Datos, p_colDatosTablas, false, "", p_lngComienzo);
            EscribirLinea(f, "</DECLAR>", true);
            CerrarFichero(f);
        }
    });
    // Done even when the file could not be written. An empty collection takes the place of a null
    // one, so m_colPDF and m_colFicherosCoordenadas both gain one entry per call and the same
    // position refers to the same declaration.
    m_colPDF.push_back(p_colPDF ? p_colPDF : Collection::create());
    AgregarMAC_RP(p_booPresentador, p_Datos);
    m_colFicherosCoordenadas.push_back(p_strFicheroCoordenadas);
}
