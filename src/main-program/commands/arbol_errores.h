// The filing manager's error tree (objArbolErrores) as the main program's
// filing run reaches it: findings as texts grouped under headings, where a
// group may hold sub-groups, shown in a tree window and printed from there.
// Each class holds only its published members, in the order the library
// publishes them; the filing manager's library implements them.
//
// Calling order of a filing run: Inicializar, strModelo; per set of findings
// AgregarGrupo(text, key, "", true, "INFORMATIVO") then
// AgregarColeccionErrores with the same key; at the end MostrarVentana with
// the manager's message table (objGestorMensajes) and true.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <string>

class clsGesMSG;

namespace componentes {

// One group of the tree. Keys are stored upper-cased and trimmed; the
// children live in the tree's group collection, the group keeps their keys.
class GrupoErrores {
public:
    virtual ~GrupoErrores() = default;
    virtual std::string strClave() const = 0;
    virtual void strClave(const std::string& p_str) = 0;
    // Empty for a root group.
    virtual std::string strClavePadre() const = 0;
    virtual void strClavePadre(const std::string& p_str) = 0;
    virtual std::string strDescripcion() const = 0;
    virtual void strDescripcion(const std::string& p_str) = 0;
    // Whether the window shows the node expanded.
    virtual bool booDesplegado() const = 0;
    virtual void booDesplegado(bool p_boo) = 0;
    // "INFORMATIVO", "GRUPO" or "ERROR".
    virtual std::string strTipoGrupo() const = 0;
    virtual void strTipoGrupo(const std::string& p_str) = 0;
    // The children's keys in the order linked, each stored under itself.
    virtual kovel::CollectionPtr colHijos() const = 0;
    virtual void colHijos(kovel::CollectionPtr p_col) = 0;
    // The group's errors in the order added: lists of three texts (message,
    // field, value), without keys.
    virtual kovel::CollectionPtr colErrores() const = 0;
    virtual void colErrores(kovel::CollectionPtr p_col) = 0;
    // 3 "INFORMATIVO", 2 "GRUPO", 1 "ERROR", 0 anything else.
    virtual std::int16_t intImagen() const = 0;
    // Adds one error, its texts trimmed; not counted by the tree.
    virtual void AgregarError(const std::string& p_strMensaje, const std::string& p_strCampo,
                              const std::string& p_strValor) = 0;
    // Errors of this group and of every group below it; p_colErrores is the
    // tree's group collection.
    virtual std::int32_t lngNumeroErrores(const kovel::CollectionPtr& p_colErrores) = 0;
    // Unlinks one child key.
    virtual void EliminarHijo(const std::string& p_strClave) = 0;
};

// The tree: every group (items of colErrores are GrupoErrores objects keyed
// by strClave, parents before their children), the count of errors stored
// and its maximum.
class ArbolErrores {
public:
    virtual ~ArbolErrores() = default;
    // Errors stored through booAgregarError since Inicializar.
    virtual std::int32_t lngNumErrores() const = 0;
    virtual void lngNumErrores(std::int32_t p_lng) = 0;
    // The most errors booAgregarError stores (500 at creation).
    virtual std::int32_t lngNumeroMaximoErrores() const = 0;
    virtual void lngNumeroMaximoErrores(std::int32_t p_lng) = 0;
    virtual kovel::CollectionPtr colErrores() const = 0;
    virtual void colErrores(kovel::CollectionPtr p_col) = 0;
    // True once an error was refused for the maximum.
    virtual bool booDemasiadosErrores() const = 0;
    virtual void booDemasiadosErrores(bool p_boo) = 0;
    // The model printed in the listing's headers.
    virtual void strModelo(const std::string& p_str) = 0;

    // Empties the tree; the maximum and the model stay.
    virtual void Inicializar() = 0;
    virtual void AgregarGrupo(const std::string& p_strTexto, const std::string& p_strClave,
                              const std::string& p_strClavePadre, bool p_booDesplegado,
                              const std::string& p_strTipoGrupo) = 0;
    // Adds the elements of an error list (lists of up to three texts:
    // message, field, value) to a group; stops at a missing group.
    virtual void AgregarColeccionErrores(const std::string& p_strClaveGrupo, const kovel::CollectionPtr& p_colErrores) = 0;
    // False only when the group does not exist; True also when the error
    // was refused for the maximum.
    virtual bool booAgregarError(const std::string& p_strClaveGrupo, const std::string& p_strDescripcion,
                                 const std::string& p_strCampo, const std::string& p_strValor) = 0;
    // Shows the tree window modally (after removing the groups without an
    // error at or below them when asked); nothing when the tree is empty.
    virtual void MostrarVentana(clsGesMSG& p_objGesMensajes, bool p_booEliminarNodosVacios) = 0;
    void MostrarVentana(clsGesMSG& p_objGesMensajes) { MostrarVentana(p_objGesMensajes, true); }
    // Removes every group without an error in itself or below it.
    virtual void EliminarNodosVacios(clsGesMSG& p_objGesMensajes) = 0;
};

} // namespace componentes
