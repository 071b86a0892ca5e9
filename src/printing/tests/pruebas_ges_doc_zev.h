// Reaches the container manager's private members, as its own loaders and
// its viewer do: background location, the XML form's reader and its line
// routines, and the container's document.
#pragma once

#include "printing/cls_doc_zev.h"
#include "printing/cls_ges_doc_zev.h"

#include <memory>
#include <string>
#include <vector>

class PruebasGesDocZEV {
public:
    using Documentos = std::vector<std::shared_ptr<clsDocZEV>>;

    static bool localizar(clsGesDocZEV& g, const B_FUN_IMAGEN::ListaPropiedades& doc,
                          const std::vector<B_FUN_IMAGEN::PaginaRegistroPtr>& paginas, std::shared_ptr<clsFTP> ftp,
                          kovel::CollectionPtr& traza)
    {
        return g.booLocalizarPreimpresos(doc, paginas, std::move(ftp), traza);
    }
    static std::vector<std::string> secciones(const clsGesDocZEV& g) { return g.colSecciones; }
    static bool cargarXML(clsGesDocZEV& g, const std::string& fichero, Documentos& docs, kovel::CollectionPtr& traza)
    {
        return g.booCargarDeFicheroXML(fichero, docs, traza);
    }
    static std::string seccion(const clsGesDocZEV& g, const std::string& linea)
    {
        return g.strTipoSeccionPrincipal(linea);
    }
    static std::string campoHTML(const std::string& linea)
    {
        std::string v = "previo";
        clsGesDocZEV::DescomponerCampoHTML(linea, v);
        return v;
    }
    static bool cargarDeColeccion(clsGesDocZEV& g, const kovel::CollectionPtr& registros, Documentos& docs,
                                  const kovel::CollectionPtr& wmf, const kovel::CollectionPtr& variables,
                                  kovel::CollectionPtr& traza)
    {
        return g.booCargarDeColeccionZEV(registros, docs, g.strBiblioteca, wmf, variables, traza);
    }
    static kovel::CollectionPtr buscarPreimpreso(const kovel::CollectionPtr& wmf, const std::string& codigo)
    {
        return clsGesDocZEV::colBuscarPreimpreso(wmf, codigo);
    }
};
