// The error tree of a filing run: its findings as texts grouped under
// headings, groups holding sub-groups (clsGrupoErrores), all kept in one
// collection of the tree (clsArbolErrores) keyed by the group's key.
//
// Invariants:
//   - keys are stored upper-cased and trimmed, unique in the tree;
//   - a group lives in the tree's collection only; its parent keeps its
//     key in colHijos, linked only when the parent was there before it;
//   - lngNumErrores counts the errors stored through booAgregarError since
//     Inicializar, never more than lngNumeroMaximoErrores.
// Walks over the groups end for any collection: a group that names itself
// or an ancestor as its child is visited once per walk.
#pragma once

#include "main-program/commands/arbol_errores.h"

#include <cstdint>
#include <string>

namespace gpre {

class clsGrupoErrores : public componentes::GrupoErrores {
public:
    clsGrupoErrores();
    ~clsGrupoErrores() override;

    std::string strClave() const override { return m_strClave; }
    void strClave(const std::string& p_str) override { m_strClave = p_str; }
    std::string strClavePadre() const override { return m_strClavePadre; }
    void strClavePadre(const std::string& p_str) override { m_strClavePadre = p_str; }
    std::string strDescripcion() const override { return m_strDescripcion; }
    void strDescripcion(const std::string& p_str) override { m_strDescripcion = p_str; }
    bool booDesplegado() const override { return m_booDesplegado; }
    void booDesplegado(bool p_boo) override { m_booDesplegado = p_boo; }
    std::string strTipoGrupo() const override { return m_strTipoGrupo; }
    void strTipoGrupo(const std::string& p_str) override { m_strTipoGrupo = p_str; }
    kovel::CollectionPtr colHijos() const override { return m_colHijos; }
    void colHijos(kovel::CollectionPtr p_col) override { m_colHijos = std::move(p_col); }
    kovel::CollectionPtr colErrores() const override { return m_colErrores; }
    void colErrores(kovel::CollectionPtr p_col) override { m_colErrores = std::move(p_col); }
    std::int16_t intImagen() const override;
    void AgregarError(const std::string& p_strMensaje, const std::string& p_strCampo,
                      const std::string& p_strValor) override;
    std::int32_t lngNumeroErrores(const kovel::CollectionPtr& p_colErrores) override;
    void EliminarHijo(const std::string& p_strClave) override;

private:
    std::string m_strClave;
    std::string m_strClavePadre;
    std::string m_strDescripcion;
    bool m_booDesplegado = false;
    std::string m_strTipoGrupo;
    kovel::CollectionPtr m_colHijos;
    kovel::CollectionPtr m_colErrores;
};

// The group stored in a tree's collection at a position or key; nullptr
// when there is none or the item is not a group.
std::shared_ptr<componentes::GrupoErrores> grupoDe(const kovel::CollectionPtr& p_colGrupos, int p_lngPosicion);
std::shared_ptr<componentes::GrupoErrores> grupoDe(const kovel::CollectionPtr& p_colGrupos,
                                                   const std::string& p_strClave);

class clsArbolErrores : public componentes::ArbolErrores {
public:
    clsArbolErrores();
    ~clsArbolErrores() override;

    std::int32_t lngNumErrores() const override { return m_lngNumErrores; }
    void lngNumErrores(std::int32_t p_lng) override { m_lngNumErrores = p_lng; }
    std::int32_t lngNumeroMaximoErrores() const override { return m_lngNumeroMaximoErrores; }
    void lngNumeroMaximoErrores(std::int32_t p_lng) override { m_lngNumeroMaximoErrores = p_lng; }
    kovel::CollectionPtr colErrores() const override { return m_colErrores; }
    void colErrores(kovel::CollectionPtr p_col) override { m_colErrores = std::move(p_col); }
    bool booDemasiadosErrores() const override { return m_booDemasiadosErrores; }
    void booDemasiadosErrores(bool p_boo) override { m_booDemasiadosErrores = p_boo; }
    void strModelo(const std::string& p_str) override { m_strModelo = p_str; }
    const std::string& strModelo() const { return m_strModelo; }

    void Inicializar() override;
    void AgregarGrupo(const std::string& p_strTexto, const std::string& p_strClave, const std::string& p_strClavePadre,
                      bool p_booDesplegado, const std::string& p_strTipoGrupo) override;
    void AgregarColeccionErrores(const std::string& p_strClaveGrupo, const kovel::CollectionPtr& p_colErrores) override;
    bool booAgregarError(const std::string& p_strClaveGrupo, const std::string& p_strDescripcion,
                         const std::string& p_strCampo, const std::string& p_strValor) override;
    using componentes::ArbolErrores::MostrarVentana;
    void MostrarVentana(clsGesMSG& p_objGesMensajes, bool p_booEliminarNodosVacios) override;
    void EliminarNodosVacios(clsGesMSG& p_objGesMensajes) override;

private:
    std::int32_t m_lngNumErrores = 0;
    std::int32_t m_lngNumeroMaximoErrores = 500;
    kovel::CollectionPtr m_colErrores;
    bool m_booDemasiadosErrores = false;
    std::string m_strModelo;
};

} // namespace gpre
