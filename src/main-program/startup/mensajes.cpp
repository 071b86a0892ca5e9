// Message lookup and the display of a collection of notices, warnings and
// error entries.
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/pantallas.h"

#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace KOVEL_MAIN {

std::string strObtenerMensaje(const std::string& strObjetoMensaje, std::int32_t lngCodigo,
                              const std::string& strIdioma)
{
    std::string texto;
    kovel::ErrorTrap trap;
    trap.step("Obtener Mensaje", [&] {
        if (!objGestorMensajes) throw kovel::RuntimeError(91, "Object variable or With block variable not set");
        texto = objGestorMensajes->strMensaje(strObjetoMensaje, lngCodigo, strIdioma);
    });
    return trap.ok() ? texto : std::string();
}

void MostrarMensajesError(const kovel::CollectionPtr& colMensajes, std::string& strIdioma, QWidget*& frm,
                          std::string& strInterfaz, bool& booNoEnfocar, bool& booContinuar)
{
    using kovel::MsgAnswer;
    using kovel::MsgButtons;
    using kovel::MsgIcon;
    const char* titulo = "Mostrar mensaje de error";
    const bool castellano = strIdioma == "C";
    const std::string tituloError = castellano ? "ERROR" : "RAZOZO";
    const std::string tituloAviso = castellano ? "AVISO" : "OHARRA";

    kovel::ErrorTrap trap;
    if (!colMensajes) {
        trap.step(titulo, [] { throw kovel::RuntimeError(91, "Object variable or With block variable not set"); });
        return;
    }
    for (const auto& elemento : *colMensajes) {
        booContinuar = true;
        kovel::CollectionPtr entrada;
        std::string primero;
        trap.step(titulo, [&] {
            entrada = elemento.value.objectAs<kovel::Collection>();
            if (!entrada) throw kovel::RuntimeError(13, "Type mismatch");
        });
        if (!entrada) continue;
        trap.step(titulo, [&] { primero = entrada->item(1).toText(); });

        if (primero == "MSG") {
            trap.step(titulo, [&] {
                kovel::showMessage(MsgIcon::Information, MsgButtons::OK, tituloError, entrada->item(2).toText());
            });
            continue;
        }
        if (primero == "AVI") {
            MsgAnswer respuesta = MsgAnswer::Yes;
            trap.step(titulo, [&] {
                respuesta =
                    kovel::showMessage(MsgIcon::Question, MsgButtons::YesNo, tituloAviso, entrada->item(2).toText());
            });
            if (respuesta == MsgAnswer::No) {
                booContinuar = false;
                return;
            }
            continue;
        }

        auto valor = [&](const char* clave) {
            const kovel::Value* v = entrada->find(clave);
            if (!v) throw kovel::RuntimeError(5, "Invalid procedure call or argument");
            return v->toText();
        };
        std::string texto;
        trap.step(titulo, [&] {
            auto error = colListas->collection("ERRORES")->collection("K_" + valor("COD"));
            texto = error->item(strIdioma == "E" ? "DES_EUS" : "DES_CAS").toText();
        });
        trap.step(titulo, [&] {
            if (!kovel::text::trim(valor("CMP2")).empty())
                texto += ": " + objGestorObjetos->strDescripcion(valor("OBJ"), valor("CMP2"), strIdioma);
        });
        trap.step(titulo, [&] {
            const std::string extra = kovel::text::trim(valor("CMP3"));
            if (!extra.empty()) texto += " " + extra;
        });
        bool grave = false;
        trap.step(titulo, [&] { grave = kovel::text::ucaseTrim(valor("TIP")) == "GRAVE"; });
        if (grave) {
            trap.step(titulo, [&] { kovel::showMessage(MsgIcon::Information, MsgButtons::OK, tituloError, texto); });
        } else {
            MsgAnswer respuesta = MsgAnswer::Yes;
            trap.step(titulo, [&] {
                respuesta = kovel::showMessage(MsgIcon::Information, MsgButtons::YesNo, tituloAviso, texto);
            });
            if (respuesta == MsgAnswer::No) {
                booContinuar = false;
                return;
            }
        }
        std::string campo;
        trap.step(titulo, [&] { campo = valor("CMP1"); });
        if (!campo.empty() && !booNoEnfocar) {
            trap.step(titulo, [&] { pantallas::Enfocar(valor("OBJ"), campo, frm, strInterfaz); });
            return;
        }
    }
}

} // namespace KOVEL_MAIN
