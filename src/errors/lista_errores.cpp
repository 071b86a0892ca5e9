// The recording side of clsListaErrores (see lista_errores.h): the checks
// against the list's manager, the building of an entry, the counters and
// the limits. The queries, listings and the dialog are in
// lista_errores_consultas.cpp.
#include "errors/lista_errores.h"

#include "errors/errores_detalle.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace text = kovel::text;
using namespace errores_detalle;

namespace {

// Works on the caller's own variable: "  general " becomes "GENERAL", and every later step and the
// caller itself see the new text.
void normalizar(std::string& s)
{
    s = text::ucaseTrim(s);
}

// Optional texts are normalised only when they hold more than blanks.
void normalizarSiHay(std::string& s)
{
    // A text of blanks alone passes through untouched here. Once the definitions are accepted,
    // objCrearRegError trims the same variable without this test, so it ends up empty after all.
    if (!text::trim(s).empty())
        normalizar(s);
}

} // namespace

// The list starts with a real manager rather than a null pointer, held by shared_ptr as that class
// requires. Until another is assigned, lookups run against its empty definitions.
clsListaErrores::clsListaErrores()
    : m_colErrores(kovel::Collection::create()),
      m_colIdentificadores(kovel::Collection::create()),
      m_objGestorErrores(std::make_shared<clsGestorErrores>())
{
}

bool clsListaErrores::booAgregarError(std::int32_t p_lngCodigo, std::string& p_strObjeto, std::int32_t p_lngObjetoNdx,
                                      std::string& p_strCampo)
{
    // The full overload takes these texts by non-const reference, so named variables are needed.
    // What it writes into them is dropped on return.
    std::string campoAdicional, valorCampo, valorCampoAdicional, textoComplementario;
    return booAgregarError(p_lngCodigo, p_strObjeto, p_lngObjetoNdx, p_strCampo, campoAdicional, 0, 0, valorCampo,
                           valorCampoAdicional, textoComplementario, nullptr);
}

bool clsListaErrores::booAgregarError(std::int32_t p_lngCodigo, std::string& p_strObjeto, std::int32_t p_lngObjetoNdx,
                                      std::string& p_strCampo, std::string& p_strCampoAdicional)
{
    std::string valorCampo, valorCampoAdicional, textoComplementario;
    return booAgregarError(p_lngCodigo, p_strObjeto, p_lngObjetoNdx, p_strCampo, p_strCampoAdicional, 0, 0,
                           valorCampo, valorCampoAdicional, textoComplementario, nullptr);
}

bool clsListaErrores::booAgregarError(std::int32_t p_lngCodigo, std::string& p_strObjeto, std::int32_t p_lngObjetoNdx,
                                      std::string& p_strCampo, std::string& p_strCampoAdicional,
                                      std::int32_t p_lngNdxCampo, std::int32_t p_lngNdxCampoAdicional,
                                      std::string& p_strValorCampo, std::string& p_strValorCampoAdicional,
                                      std::string& p_strTextoComplementario,
                                      const kovel::CollectionPtr& p_colValoresAdicionales)
{
    const char* titulo = "Agregar Error";
    // The same trap runs every step of this method, and its state at the end is the result.
    kovel::ErrorTrap trap;
    trap.step(titulo, [&] {
        normalizar(p_strObjeto);
        normalizar(p_strCampo);
        normalizarSiHay(p_strCampoAdicional);
        normalizarSiHay(p_strValorCampo);
        normalizarSiHay(p_strValorCampoAdicional);
        normalizarSiHay(p_strTextoComplementario);
    });

    // Code, object, field, extra field: the first one the manager does not
    // define rejects the error, and the later ones are not looked up, so
    // the user sees one message at most.
    bool definido = booExisteErrorDefinido(p_lngCodigo);
    if (definido)
        definido = booExisteObjetoDefinido(p_strObjeto);
    // A generic field such as "$GENERAL" skips the lookup, because it stands for the object as a
    // whole and not for one of its defined fields.
    if (definido && !booEsCampoGenerico(p_strCampo))
        definido = booExisteCampoDefinido(p_strObjeto, p_strCampo);
    if (definido && !text::trim(p_strCampoAdicional).empty())
        definido = booExisteCampoDefinido(p_strObjeto, p_strCampoAdicional);
    // No counter, flag or entry has been touched yet, so a rejection leaves the list as it was.
    // The caller's texts are already normalised, though.
    if (!definido)
        return false;

    // The entry is built before the limits are tested, so one that a limit then refuses is built
    // too and simply released.
    const auto registro = objCrearRegError(p_lngCodigo, p_strObjeto, p_lngObjetoNdx, p_strTextoComplementario,
                                           p_strCampo, p_lngNdxCampo, p_strValorCampo, p_strCampoAdicional,
                                           p_lngNdxCampoAdicional, p_strValorCampoAdicional, p_colValoresAdicionales);
    if (!registro) {
        kovel::showInformation(titulo, "Error en la creación del Registro de Error");
        return false;
    }

    bool agregar = true;
    trap.step(titulo, [&] {
        const auto def = gestor(m_objGestorErrores).objDefError(registro->lngCodigo());
        if (!def)
            return;
        // An entry whose type matches none of the three passes both limits and is stored without
        // being counted.
        const bool aviso = def->booEsAviso(m_objGestorErrores);
        const bool grave = def->booEsGrave(m_objGestorErrores);
        const bool mensaje = def->booEsMensaje(m_objGestorErrores);
        // The test reads the counter before it is raised: with a limit of 2, entries arriving at
        // counts 0 and 1 pass and the one arriving at 2 is refused. Since the counter is compared
        // and not the collection's size, removing entries from colErrores makes no room for new
        // ones.
        if (aviso && m_lngNumMax_Avisos > 0 && m_lngNumAvisos >= m_lngNumMax_Avisos) {
            // Set only when an entry is actually refused, so a list holding exactly as many
            // warnings as the limit does not report too many.
            m_booLimiteAvisos = true;
            agregar = false;
        }
        if (grave && m_lngNumMax_Errores > 0 && m_lngNumErroresGraves >= m_lngNumMax_Errores) {
            m_booLimiteErrores = true;
            agregar = false;
        }
        // Counting waits until both limits have been tested, so a refused entry never raises a
        // counter.
        if (agregar) {
            if (aviso)
                ++m_lngNumAvisos;
            if (grave)
                ++m_lngNumErroresGraves;
            if (mensaje)
                ++m_lngNumMensajes;
        }
    });
    // A refused entry skips the storing and still reaches the common return, so the result does
    // not tell it from a stored one. The booDemasiados properties do.
    if (agregar) {
        trap.step(titulo, [&] {
            // The colErrores setter accepts any pointer, null included, so it is tested before
            // use.
            if (!m_colErrores)
                sinObjeto();
            m_colErrores->add(kovel::Value::object(registro));
        });
    }
    return trap.ok();
}

bool clsListaErrores::booExisteErrorDefinido(std::int32_t lngCodigo)
{
    bool existe = false;
    kovel::ErrorTrap trap;
    // A lookup that fails inside the step gives the same answer as an undefined code: false.
    trap.step("Existe Error", [&] { existe = gestor(m_objGestorErrores).objDefError(lngCodigo) != nullptr; });
    return trap.ok() && existe;
}

bool clsListaErrores::booExisteObjetoDefinido(std::string& strObjeto)
{
    bool existe = false;
    kovel::ErrorTrap trap;
    trap.step("Existe Objeto", [&] {
        normalizar(strObjeto);
        existe = gestor(m_objGestorErrores).objDefObjeto(strObjeto) != nullptr;
    });
    return trap.ok() && existe;
}

// Runs up to twice for one error, for the field and then for the extra field, both against the
// same object. Normalising again changes nothing in texts already normalised.
bool clsListaErrores::booExisteCampoDefinido(std::string& strObjeto, std::string& strCampo)
{
    bool existe = false;
    kovel::ErrorTrap trap;
    trap.step("Existe Campo", [&] {
        normalizar(strObjeto);
        normalizar(strCampo);
        existe = gestor(m_objGestorErrores).objDefCampo(strObjeto, strCampo) != nullptr;
    });
    return trap.ok() && existe;
}

bool clsListaErrores::booEsCampoGenerico(const std::string& strCampo)
{
    // Any exception counts as "not generic", without a message from here. The field then has to
    // pass the ordinary definition test.
    try {
        return gestor(m_objGestorErrores).booCampoGenerico(strCampo);
    } catch (...) {
        return false;
    }
}

std::shared_ptr<clsRegError> clsListaErrores::objCrearRegError(
    std::int32_t lngCodigo, std::string& strObjeto, std::int32_t lngObjetoNdx, std::string& strTextoComplementario,
    std::string& strCampo, std::int32_t lngNdxCampo, std::string& strValorCampo, std::string& strCampoAdicional,
    std::int32_t lngNdxCampoAdicional, std::string& strValorCampoAdicional,
    const kovel::CollectionPtr& colValoresAdicionales)
{
    const char* titulo = "Crear Objeto RegError";
    std::shared_ptr<clsRegError> registro;
    kovel::ErrorTrap trap;
    // The entry is assembled in a local and handed to registro as the last action. The early
    // returns leave only this step, so registro stays null and the caller never gets a half-built
    // entry.
    trap.step(titulo, [&] {
        // Here the optional texts are normalised without a blank test, so the entry stores "" and
        // never a run of blanks.
        normalizar(strObjeto);
        normalizar(strTextoComplementario);
        normalizar(strCampo);
        normalizar(strValorCampo);
        normalizar(strCampoAdicional);
        normalizar(strValorCampoAdicional);

        auto nuevo = std::make_shared<clsRegError>();
        nuevo->lngCodigo(lngCodigo);
        nuevo->strObjeto(strObjeto);
        nuevo->lngObjetoNdx(lngObjetoNdx);
        nuevo->strTextoComplementario(strTextoComplementario);
        // The caller's collection itself: later changes show in the entry.
        nuevo->colValoresAdicionales(colValoresAdicionales ? colValoresAdicionales : kovel::Collection::create());

        auto campo = objCrearCampoRegError(strCampo, lngNdxCampo, strValorCampo);
        if (!campo) {
            kovel::showInformation(titulo, "Error en la creación del campo");
            return;
        }
        nuevo->objCampo(std::move(campo));
        // With a blank extra field no second field object is made, and the index and value passed
        // for it are not kept.
        if (!text::trim(strCampoAdicional).empty()) {
            auto adicional = objCrearCampoRegError(strCampoAdicional, lngNdxCampoAdicional, strValorCampoAdicional);
            if (!adicional) {
                kovel::showInformation(titulo, "Error en la creación del campo adicional");
                return;
            }
            nuevo->objCampoAdicional(std::move(adicional));
        }
        registro = std::move(nuevo);
    });
    return trap.ok() ? registro : nullptr;
}

// Builds both the main and the extra field of an entry. The index is stored as given, with no
// range check; a failure gives null, which objCrearRegError turns into its own message.
std::shared_ptr<clsCampoRegError> clsListaErrores::objCrearCampoRegError(std::string& strNombre, std::int32_t lngNdx,
                                                                        std::string& strValor)
{
    std::shared_ptr<clsCampoRegError> campo;
    kovel::ErrorTrap trap;
    trap.step("Crear Objeto CampoRegError", [&] {
        normalizar(strNombre);
        normalizar(strValor);
        auto nuevo = std::make_shared<clsCampoRegError>();
        nuevo->strNombre(strNombre);
        nuevo->lngNdx(lngNdx);
        nuevo->strValor(strValor);
        campo = std::move(nuevo);
    });
    return trap.ok() ? campo : nullptr;
}
