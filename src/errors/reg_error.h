// One entry of an error list and the small public records around it.
//
// clsRegError is what an error list stores for every recorded error: the
// code, the object, the field part and the extra field part, a
// complementary text and the additional values handed in by the recorder.
// It composes the entry's message text in Spanish or Basque from the
// definitions of an error manager. Other components read an entry by its
// member names (lngCodigo, strObjeto, objCampo and the field part's
// strNombre and strValor): they are the public accessors below, so an entry
// handed out by a list is read exactly as it is held.
//
// clsPropiedadesError gathers every part of an entry with its descriptions
// resolved in one language; clsIdentificacion keeps named key values, both
// in key form (trimmed, upper case).
//
// The language argument selects Basque only when it is exactly "E"; any
// other value ("e" too) gives Spanish.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>

class clsGestorErrores;
class clsPropiedadesError;

// The field part of an entry: data only. A new one holds an empty name,
// index 0 and an empty value.
class clsCampoRegError {
public:
    const std::string& strNombre() const { return m_strNombre; }
    void strNombre(const std::string& v) { m_strNombre = v; }
    std::int32_t lngNdx() const { return m_lngNdx; }
    void lngNdx(std::int32_t v) { m_lngNdx = v; }
    const std::string& strValor() const { return m_strValor; }
    void strValor(const std::string& v) { m_strValor = v; }

private:
    std::string m_strNombre;
    std::int32_t m_lngNdx = 0;
    std::string m_strValor;
};

class clsRegError {
public:
    // A new entry holds two empty field parts and an unset collection of
    // additional values.
    clsRegError();

    std::int32_t lngCodigo() const { return m_lngCodigo; }
    void lngCodigo(std::int32_t v) { m_lngCodigo = v; }
    const std::string& strObjeto() const { return m_strObjeto; }
    void strObjeto(const std::string& v) { m_strObjeto = v; }
    std::int32_t lngObjetoNdx() const { return m_lngObjetoNdx; }
    void lngObjetoNdx(std::int32_t v) { m_lngObjetoNdx = v; }
    const std::string& strTextoComplementario() const { return m_strTextoComplementario; }
    void strTextoComplementario(const std::string& v) { m_strTextoComplementario = v; }
    const std::shared_ptr<clsCampoRegError>& objCampo() const { return m_objCampo; }
    void objCampo(std::shared_ptr<clsCampoRegError> v) { m_objCampo = std::move(v); }
    const std::shared_ptr<clsCampoRegError>& objCampoAdicional() const { return m_objCampoAdicional; }
    void objCampoAdicional(std::shared_ptr<clsCampoRegError> v) { m_objCampoAdicional = std::move(v); }
    const kovel::CollectionPtr& colValoresAdicionales() const { return m_colValoresAdicionales; }
    void colValoresAdicionales(kovel::CollectionPtr v) { m_colValoresAdicionales = std::move(v); }

    // The entry's message text:
    //   on a field:      "Campo: <field description>" CR "<error text>"
    //   on "$GENERAL":   "Error: <error text>"
    //   on "$AVISO":     "Aviso: <error text>"
    // (Basque "Eremua:", "Razozo:", "Oharra:"), with ". " and the
    // complementary text after the error text when there is one. For a real
    // field its name is written to p_strCampo; otherwise p_strCampo keeps
    // what the caller passed. Empty text when any step failed (each failure
    // is shown in a box titled "strMsgBox").
    std::string strMsgBox(const std::shared_ptr<clsGestorErrores>& p_objGestorErrores, const std::string& p_strIdioma,
                          std::string& p_strCampo) const;

    // The same parts without labels: the field description (empty for a
    // generic or empty field), the error text with the complementary text,
    // and the type of the code.
    void ObtenerPartesError(const std::shared_ptr<clsGestorErrores>& p_objGestorErrores, std::string p_strIdioma,
                            std::string& p_strDescripcionCampo, std::string& p_strDescripcionError,
                            std::string& p_strTipo) const;

    // Every part of the entry in a new record; failures are silent and
    // leave the affected property empty.
    std::shared_ptr<clsPropiedadesError> objPropiedades(const std::shared_ptr<clsGestorErrores>& p_GE,
                                                        std::string p_strIdioma) const;

private:
    std::string strObtenerDescripcionCampo(const std::string& strObjeto, const std::string& strCampo,
                                           const std::shared_ptr<clsGestorErrores>& objGE,
                                           const std::string& strIdioma) const;
    std::string strObtenerDescripcionObjeto(const std::string& strObjeto,
                                            const std::shared_ptr<clsGestorErrores>& objGE,
                                            const std::string& strIdioma) const;

    std::int32_t m_lngCodigo = 0;
    std::string m_strObjeto;
    std::int32_t m_lngObjetoNdx = 0;
    std::string m_strTextoComplementario;
    std::shared_ptr<clsCampoRegError> m_objCampo;
    std::shared_ptr<clsCampoRegError> m_objCampoAdicional;
    kovel::CollectionPtr m_colValoresAdicionales;
};

// Every part of one entry, descriptions in one language. Data only.
class clsPropiedadesError {
public:
#define KOVEL_PROPIEDAD_TEXTO(nombre)                             \
    const std::string& nombre() const { return m_##nombre; }      \
    void nombre(const std::string& v) { m_##nombre = v; }

    KOVEL_PROPIEDAD_TEXTO(strObjeto_Nombre)
    KOVEL_PROPIEDAD_TEXTO(strObjeto_Descripcion)
    KOVEL_PROPIEDAD_TEXTO(strObjeto_Index)
    KOVEL_PROPIEDAD_TEXTO(strCampo_Nombre)
    KOVEL_PROPIEDAD_TEXTO(strCampo_Index)
    KOVEL_PROPIEDAD_TEXTO(strCampo_Descripcion)
    KOVEL_PROPIEDAD_TEXTO(strCampo_Valor)
    KOVEL_PROPIEDAD_TEXTO(strCampoAdicional_Nombre)
    KOVEL_PROPIEDAD_TEXTO(strCampoAdicional_Index)
    KOVEL_PROPIEDAD_TEXTO(strCampoAdicional_Descripcion)
    KOVEL_PROPIEDAD_TEXTO(strCampoAdicional_Valor)
    KOVEL_PROPIEDAD_TEXTO(strError_Tipo)
    // The code itself, a number despite its name.
    std::int32_t strError_Codigo() const { return m_strError_Codigo; }
    void strError_Codigo(std::int32_t v) { m_strError_Codigo = v; }
    KOVEL_PROPIEDAD_TEXTO(strError_Descripcion)
    KOVEL_PROPIEDAD_TEXTO(strTextoComplementario)
#undef KOVEL_PROPIEDAD_TEXTO
    const kovel::CollectionPtr& colValoresAdicionales() const { return m_colValoresAdicionales; }
    void colValoresAdicionales(kovel::CollectionPtr v) { m_colValoresAdicionales = std::move(v); }

private:
    std::string m_strObjeto_Nombre;
    std::string m_strObjeto_Descripcion;
    std::string m_strObjeto_Index;
    std::string m_strCampo_Nombre;
    std::string m_strCampo_Index;
    std::string m_strCampo_Descripcion;
    std::string m_strCampo_Valor;
    std::string m_strCampoAdicional_Nombre;
    std::string m_strCampoAdicional_Index;
    std::string m_strCampoAdicional_Descripcion;
    std::string m_strCampoAdicional_Valor;
    std::string m_strError_Tipo;
    std::int32_t m_strError_Codigo = 0;
    std::string m_strError_Descripcion;
    std::string m_strTextoComplementario;
    kovel::CollectionPtr m_colValoresAdicionales;
};

// Named key values, names and values trimmed and in upper case. Keys are
// only added, never removed.
class clsIdentificacion {
public:
    clsIdentificacion();

    // Normalises both variables in place; adds the value under the key. A
    // key already present shows "La clave <key> ya existe en la lista de
    // claves" (title "Agregar Clave") and gives false.
    bool booAgregarClave(std::string& p_strCampo, std::string& p_strValorCampo);
    // Normalises the variable in place; the value under the key, or empty
    // after "La clave <key> no existe en la lista de claves" (title "Valor
    // Clave").
    std::string strValorClave(std::string& p_strCampo);

private:
    kovel::CollectionPtr m_colClaves;
};
