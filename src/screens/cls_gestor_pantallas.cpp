// Loading the screen tables, formats and screen preparation (see
// cls_gestor_pantallas.h).
#include "screens/cls_gestor_pantallas.h"

#include "common/widgets/controls.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "screens/cls_definicion_pantalla.h"
#include "screens/cls_interfaz_pantalla.h"
#include "screens/f_inicio.h"

#include <QWidget>

namespace text = kovel::text;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

namespace {

// Reads the formats, control bindings and captions through a retrieval function the caller
// supplies, and files them as objects keyed by format or screen. The load runs in that order
// because each binding row is checked against the formats already filed. Bindings and captions
// arrive sorted by screen, so consecutive rows are gathered into one object per screen. Once
// loaded, the collections serve to prepare a window and to copy a format into a field's own
// record.
CollectionPtr lista(std::initializer_list<const char*> textos)
{
    CollectionPtr c = Collection::create();
    for (const char* t : textos)
        c->add(Value(t));
    return c;
}

std::string texto(const CollectionPtr& fila, int posicion)
{
    return fila->item(posicion).toText();
}

} // namespace

// The column lists are both what is asked of the database and the meaning of each position in a
// row: in a binding row, position 4 is CONTROL and 7 is FORMATO. Reordering a list means changing
// the positions read by the loaders and by clsDefinicionPantalla. The orderings must keep PANTALLA
// first, since the grouping by screen depends on it.
clsGestorPantallas::clsGestorPantallas()
    : m_colOpciones(Collection::create()),
      m_Interfaces(Collection::create()),
      m_Interfaces_Campos(lista({"PANTALLA", "OBJETO", "PROPIEDAD", "CONTROL", "INDICE", "TIPOCONTROL", "FORMATO",
                                 "ALINEACION"})),
      m_Interfaces_CamposOrdenacion(lista({"PANTALLA", "CONTROL", "INDICE"})),
      m_Interfaces_Tablas(lista({"INTERFACES_PAN"})),
      m_Definiciones(Collection::create()),
      m_Definiciones_Campos(lista({"PANTALLA", "CONTROL", "INDICE", "DES_CAS", "DES_EUS", "TIPOCONTROL"})),
      m_Definiciones_CamposOrdenacion(lista({"PANTALLA", "CONTROL", "INDICE"})),
      m_Definiciones_Tablas(lista({"DEFINICIONES_PAN"})),
      m_Formatos(Collection::create()),
      m_Formatos_Campos(lista({"FORMATO", "FORMATO_GENERICO", "SEPARADORES_MILES", "SIGNO", "LONGITUD",
                               "DECIMALES", "CEROS_IZQUIERDA", "CEROS_DERECHA", "MAYUSCULAS", "MOSTRAR_CERO",
                               "PUNTO_COMA", "CUALQUIER_CARACTER", "ALFABETICOS", "DIGITOS", "ESPACIOS",
                               "OTROS_CARACTERES", "PROHIBIDOS"})),
      m_Formatos_CamposOrdenacion(lista({"FORMATO"})),
      m_Formatos_Tablas(lista({"INTERFACES_PAN_FORMATOS"}))
{
}

// The first table that fails stops the chain, so the tables after it are not touched and keep what
// an earlier load left in them.
bool clsGestorPantallas::booCargar(const RecuperarDatos& p_Recuperar)
{
    kovel::ErrorTrap trap;
    bool ok = false;
    trap.step("Cargar Gestor Pantallas", [&] {
        ok = booCargarFormatos(m_Formatos, m_Formatos_Campos, m_Formatos_Tablas, m_Formatos_CamposOrdenacion,
                               p_Recuperar)
             && booCargarInterfaces(m_Interfaces, m_Interfaces_Campos, m_Interfaces_Tablas,
                                    m_Interfaces_CamposOrdenacion, p_Recuperar)
             && booCargarDefiniciones(m_Definiciones, m_Definiciones_Campos, m_Definiciones_Tablas,
                                      m_Definiciones_CamposOrdenacion, p_Recuperar);
    });
    return trap.ok() && ok;
}

// Empties the destination before reading, so a failed read leaves it empty rather than with old
// rows. The rows go into a new collection handed back in p_Datos; true needs both no trapped
// failure and a true answer from the retrieval function.
bool clsGestorPantallas::booLeerTabla(const char* p_strTitulo, const CollectionPtr& p_Destino,
                                      const CollectionPtr& p_Campos, const CollectionPtr& p_Tablas,
                                      const CollectionPtr& p_CamposOrdenacion, const RecuperarDatos& p_Recuperar,
                                      CollectionPtr& p_Datos)
{
    kovel::ErrorTrap trap;
    bool leido = false;
    trap.step(p_strTitulo, [&] {
        // Emptied in place, not replaced, so whoever holds this collection sees the reloaded
        // contents.
        while (!p_Destino->empty())
            p_Destino->remove(1);
        p_Datos = Collection::create();
        leido = p_Recuperar(p_Campos, p_Tablas, m_colOpciones, p_CamposOrdenacion, p_Datos);
    });
    return trap.ok() && leido;
}

bool clsGestorPantallas::booCargarFormatos(const CollectionPtr& p_Formatos, const CollectionPtr& p_Campos,
                                           const CollectionPtr& p_Tablas, const CollectionPtr& p_CamposOrdenacion,
                                           const RecuperarDatos& p_Recuperar)
{
    const char* t = "Cargar Formatos";
    CollectionPtr filas;
    if (!booLeerTabla(t, p_Formatos, p_Campos, p_Tablas, p_CamposOrdenacion, p_Recuperar, filas))
        return false;
    kovel::ErrorTrap trap;
    // Unlike the captioning of a window, a load stops at the first row whose step fails.
    for (int i = 1; i <= filas->count() && trap.ok(); ++i) {
        trap.step(t, [&] {
            const CollectionPtr fila = filas->collection(i);
            const CollectionPtr valores = Collection::create();
            // Rows come by position, while clsFormato asks by name: the fifth value, for example,
            // is filed under the fifth field, LONGITUD.
            for (int c = 1; c <= fila->count(); ++c)
                valores->add(fila->item(c), p_Campos->item(c).toText());
            auto formato = std::make_shared<clsFormato>();
            // The result is not used: a format with a cell that failed is still filed with
            // whatever did load.
            formato->booCargar(valores);
            p_Formatos->add(Value::object(formato), formato->strFormato);
        });
    }
    return trap.ok();
}

// Opens a new interface whenever the screen name differs from the previous row's. Rows for screens
// A, A, B give two interfaces, the first with two bindings; this holds only while the rows of a
// screen are together.
bool clsGestorPantallas::booCargarInterfaces(const CollectionPtr& p_Interfaces, const CollectionPtr& p_Campos,
                                             const CollectionPtr& p_Tablas, const CollectionPtr& p_CamposOrdenacion,
                                             const RecuperarDatos& p_Recuperar)
{
    const char* t = "Cargar Interfaces";
    CollectionPtr filas;
    if (!booLeerTabla(t, p_Interfaces, p_Campos, p_Tablas, p_CamposOrdenacion, p_Recuperar, filas))
        return false;
    kovel::ErrorTrap trap;
    std::shared_ptr<clsInterfazPantalla> ultima;
    for (int i = 1; i <= filas->count() && trap.ok(); ++i) {
        trap.step(t, [&] {
            const CollectionPtr fila = filas->collection(i);
            const std::string pantalla = texto(fila, 1);
            if (!ultima || ultima->strPantalla != pantalla) {
                auto nueva = std::make_shared<clsInterfazPantalla>();
                // The interface points back at this manager, which must therefore outlive it and
                // stay at the same address.
                nueva->GestorPantallas = this;
                nueva->strPantalla = pantalla;
                // A screen that cannot be filed stops the load, so that its
                // rows never join another screen's bindings.
                if (!booAgregarElemento(p_Interfaces, Value::object(nueva), nueva->strKey())) {
                    trap.markFailed();
                    return;
                }
                ultima = nueva;
            }
            const std::string formato = texto(fila, 7);
            // An undefined format is only reported; the binding is filed all the same and the load
            // goes on.
            if (!booExisteFormato(formato))
                kovel::showInformation(t, "Error en el control '" + texto(fila, 4) + "(" + texto(fila, 5)
                                              + ") de la pantalla '" + pantalla + ": Su formato '" + formato
                                              + "' no está definido en la tabla INTERFACES_PAN_FORMATOS.");
            ultima->Controles->add(fila, strClaveCampoInterfaz(texto(fila, 2), texto(fila, 3)));
        });
    }
    return trap.ok();
}

// Groups rows by screen as the interfaces do, but files each caption without a key, because
// clsDefinicionPantalla walks them by position.
bool clsGestorPantallas::booCargarDefiniciones(const CollectionPtr& p_Definiciones, const CollectionPtr& p_Campos,
                                               const CollectionPtr& p_Tablas,
                                               const CollectionPtr& p_CamposOrdenacion,
                                               const RecuperarDatos& p_Recuperar)
{
    const char* t = "Cargar Definiciones";
    CollectionPtr filas;
    if (!booLeerTabla(t, p_Definiciones, p_Campos, p_Tablas, p_CamposOrdenacion, p_Recuperar, filas))
        return false;
    kovel::ErrorTrap trap;
    std::shared_ptr<clsDefinicionPantalla> ultima;
    for (int i = 1; i <= filas->count() && trap.ok(); ++i) {
        trap.step(t, [&] {
            const CollectionPtr fila = filas->collection(i);
            const std::string pantalla = texto(fila, 1);
            if (!ultima || ultima->strPantalla != pantalla) {
                auto nueva = std::make_shared<clsDefinicionPantalla>();
                nueva->strPantalla = pantalla;
                if (!booAgregarElemento(p_Definiciones, Value::object(nueva), nueva->strKey())) {
                    // booAgregarElemento traps the failure itself, so this trap has to be marked
                    // by hand; that ends the loop and makes the load return false.
                    trap.markFailed();
                    return;
                }
                ultima = nueva;
            }
            ultima->Controles->add(fila);
        });
    }
    return trap.ok();
}

// Turns a failed add into a false result, so callers decide whether to go on.
bool clsGestorPantallas::booAgregarElemento(const CollectionPtr& p_Coleccion, const Value& p_Elemento,
                                            const std::string& p_strKey)
{
    kovel::ErrorTrap trap;
    trap.step("Agregar elemento", [&] { p_Coleccion->add(p_Elemento, p_strKey); });
    return trap.ok();
}

// If the window cannot be built, nothing is shown and p_Form keeps what it held, so the caller
// must check it.
void clsGestorPantallas::ObtenerPantallaInicio(std::unique_ptr<F_INICIO>& p_Form)
{
    auto silencio = kovel::ErrorTrap::silent();
    silencio.step("", [&] { p_Form = std::make_unique<F_INICIO>(); });
}

void clsGestorPantallas::AsignarIdiomaControles(QWidget* p_Form, const std::string& p_strIdioma)
{
    // Only controls that declare the property are set; in Qt, setting an undeclared name would add
    // a dynamic property to the widget.
    for (QWidget* c : kovel::controls::controlsOf(p_Form))
        if (kovel::controls::declaresProperty(c, "strIdioma"))
            c->setProperty("strIdioma", QString::fromStdString(p_strIdioma));
}

// Gives the controls their language before the interface prepares the window. A failure there does
// not stop the preparation, but an interface that cannot be looked up does.
void clsGestorPantallas::InicializarInterfaz(QWidget* p_Form, clsgestorObjetos& p_GestorObjetos,
                                             const std::string& p_strInterfaz, const std::string& p_strIdioma)
{
    kovel::ErrorTrap trap;
    const char* t = "Inicializar Interfaz";
    trap.step(t, [&] { AsignarIdiomaControles(p_Form, p_strIdioma); });
    std::shared_ptr<clsInterfazPantalla> interfaz;
    if (!trap.step(t, [&] { interfaz = m_Interfaces->item(p_strInterfaz).objectAs<clsInterfazPantalla>(); }))
        return;
    trap.step(t, [&] {
        if (interfaz)
            interfaz->booPAN_INI(p_Form, p_GestorObjetos, p_strIdioma);
    });
}

// Builds the key under which bindings are filed: " cliente" and "Nombre " give "CLIENTE_NOMBRE".
// Lookups by object and property must build it the same way.
std::string clsGestorPantallas::strClaveCampoInterfaz(const std::string& p_strObjeto,
                                                      const std::string& p_strPropiedad)
{
    return text::ucaseTrim(p_strObjeto) + "_" + text::ucaseTrim(p_strPropiedad);
}

// A blank name counts as existing: a control may have no format.
bool clsGestorPantallas::booExisteFormato(const std::string& p_strFormato)
{
    const std::string nombre = text::trim(p_strFormato);
    return nombre.empty() || m_Formatos->contains(nombre);
}

// Copies the whole record, so the field can change its own without touching the shared one. If the
// format is not found, p_Fto stays as it was.
void clsGestorPantallas::CopiarFormato(const std::string& p_strFto, clsFormato& p_Fto)
{
    kovel::ErrorTrap trap;
    std::shared_ptr<clsFormato> f;
    if (!trap.step("", [&] { f = m_Formatos->item(p_strFto).objectAs<clsFormato>(); }) || !f)
        return;
    // The maximum of digits belongs to the field, not to the format, and the assignment would
    // overwrite it: a field with 12 copying a format that holds 0 keeps 12.
    const std::int32_t maximo = p_Fto.lngNumeroMaximoDigitos;
    p_Fto = *f;
    p_Fto.lngNumeroMaximoDigitos = maximo;
}
