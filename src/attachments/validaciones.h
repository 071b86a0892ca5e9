// clsValidaciones: the content checks of the three attached documents. Each
// check reads the document's object instance through the object manager,
// appends at most one error entry ({COD, OBJ, CMP1, CMP2, TIP}) to the
// caller's list, names the property at fault in p_strProp and answers
// whether the data pass. The class keeps nothing between calls.
//
// Marks count by their letters, case-sensitively: the joined texts are
// searched for "S", then for "X" ("s" and "x" are not marks).
#pragma once

#include "platform/collection.h"

#include <string>

namespace adjuntos {

class clsValidaciones {
public:
    bool booCamposObligatorios(const std::string& p_strObjeto, std::string& p_strProp, const std::string& p_strForm,
                               const kovel::CollectionPtr& p_colDatos, const kovel::CollectionPtr& p_colErrores);
    bool booCampoObligatorio(const std::string& p_strObjeto, const std::string& p_strProp,
                             const kovel::CollectionPtr& p_colDatos, const kovel::CollectionPtr& p_colErrores);
    bool booNIF_Correcto(const std::string& p_strObjeto, std::string& p_strProp, const kovel::CollectionPtr& p_colDatos,
                         const kovel::CollectionPtr& p_colErrores, bool p_booContribuyente);
    bool booDatosBancarios_Correctos(const std::string& p_strObjeto, std::string& p_strProp,
                                     const kovel::CollectionPtr& p_colDatos, const kovel::CollectionPtr& p_colErrores);
    bool booAlegDocRellenas(const std::string& p_strObjeto, std::string& p_strProp,
                            const kovel::CollectionPtr& p_colDatos, const kovel::CollectionPtr& p_colErrores);
    bool booDatosRepresentanteCorrectos(const std::string& p_strObjeto, std::string& p_strProp,
                                        const kovel::CollectionPtr& p_colDatos,
                                        const kovel::CollectionPtr& p_colErrores);
    bool booActoRecurrido(std::string& p_strProp, const kovel::CollectionPtr& p_colDatos,
                          const kovel::CollectionPtr& p_colErrores);
    bool booGarantia(std::string& p_strProp, const kovel::CollectionPtr& p_colDatos,
                     const kovel::CollectionPtr& p_colErrores);

private:
    void AnadirError(std::int32_t p_lngCodigo, const std::string& p_strObjeto, const std::string& p_strTipo,
                     const kovel::CollectionPtr& p_colErrores, const std::string& p_strCampo1 = "",
                     const std::string& p_strCampo2 = "");
    bool booCampoRepresentanteVacio(const std::string& p_strPropiedad, const std::string& p_strObjeto,
                                    const kovel::CollectionPtr& p_colDatos, const kovel::CollectionPtr& p_colErrores);
    bool booExisteDatoRepresentante(const std::string& p_strObjeto, const std::string& p_strPrefijo,
                                    const kovel::CollectionPtr& p_colDatos);
};

} // namespace adjuntos
