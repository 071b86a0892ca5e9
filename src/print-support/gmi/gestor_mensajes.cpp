#include "print-support/gmi/gestor_mensajes.h"

#include "common/zeg_bas.h"
#include "platform/error_trap.h"
#include "platform/text.h"

namespace gmi {

using namespace kovel;

bool clsGestorMensajes::booCargarMensajes(const std::shared_ptr<db::Database>& p_Dtb, const std::string& p_strTabla)
{
    ErrorTrap trap;
    CollectionPtr filas;
    trap.step("Cargar Tabla", [&] {
        objTablaMensajes.Clear();
        objTablaMensajes.strCampoCas = "DES_CAS";
        objTablaMensajes.strCampoEus = "DES_EUS";
        filas = ZEG_BAS::colConsultaDAO(p_Dtb, "SELECT * FROM [" + p_strTabla + "] ORDER BY [CODIGO]", 0, "",
                                        true, false, false);
    });
    if (!filas)
        return false;
    for (const auto& entrada : *filas) {
        trap.step("Cargar Tabla", [&] {
            CollectionPtr fila = entrada.value.objectAs<Collection>();
            if (!fila)
                return;
            const Value* tipo = fila->find("TIPO");
            const Value* codigo = fila->find("CODIGO");
            if (!objTablaMensajes.booAgregarMensaje(tipo ? tipo->toText() : "", codigo ? codigo->toText() : "",
                                                    fila))
                trap.markFailed();
        });
    }
    return trap.ok();
}

std::string clsGestorMensajes::strMensaje(const std::string& p_strCodigo, const std::string& p_strTipo,
                                          const std::string& p_strIdioma) const
{
    std::string resultado;
    ErrorTrap trap;
    trap.step("Obtener Mensaje", [&] {
        const std::string codigo = text::ucaseTrim(p_strCodigo);
        const std::string tipo = text::ucaseTrim(p_strTipo);
        const std::string idioma = text::ucaseTrim(p_strIdioma) == "E" ? "E" : "C";
        if (!objTablaMensajes.booExiste(tipo, codigo)) {
            showMessage(MsgIcon::Exclamation, MsgButtons::OK, "Mensaje",
                        "No se encuentra el mensaje Tipo: '" + tipo + "', Código: '" + codigo + "'");
            return;
        }
        resultado = text::trim(objTablaMensajes.strMensaje(tipo, codigo, idioma));
    });
    return resultado;
}

} // namespace gmi
